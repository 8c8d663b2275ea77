// GameLogic: computer moves and hints. The engine call runs as a Loom job;
// its result comes back through the main-thread queue, and only while the
// game it was started for is still the current one.
#include <string>

#include "app/frame/Loom.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "game/GameLogic.h"
#include "platform/log/Logger.h"

namespace qipan {

namespace {

// The text names the search by the label given to RunSearch, so a dropped result can be told from
// a failed one, which gets no such line here.
void LogStale(const char* what) {
    platform::Log::Info(std::string("GameLogic: ") + what +
                        " arrived for a game that was restarted or left; dropped");
}

}  // namespace

// Calls are made on the main thread. The worker only runs `work`; its value travels back in a
// queued closure, so the members of this object are touched on the main thread alone. If `work`
// throws, `done` is skipped, but the end of the search is still reported.
void GameLogic::RunSearch(const char* what, std::function<std::int32_t()> work,
                          std::function<void(std::int32_t)> done) {
    const std::uint64_t session = session_;
    // Counted before the job is handed over, so SearchRunning() is already true when the caller
    // returns and a start or hint made right after it sees the engine as busy.
    ++searchesRunning_;
    // The object may be destroyed while the worker is still searching, so the closure holds a weak
    // reference and tests it on arrival. That test also covers the plain `this` captured by the
    // `done` callbacks.
    platform::WeakRef<GameLogic> self(this);
    Loom::RunAsync([what, session, self, work = std::move(work), done = std::move(done)] {
        std::int32_t value = -1;
        bool ok = true;
        try {
            value = work();
        } catch (...) {
            // The failure was logged where it happened; the move never comes.
            ok = false;
        }
        // Always reported back, so the main thread knows the engine is free.
        Loom::QueueOnMainThread([what, session, self, done, value, ok] {
            GameLogic* logic = self.Get();
            if (logic == nullptr) {
                return;
            }
            // This comes before the failure and session checks: a failed or stale search has freed
            // the engine just the same, and a waiting start depends on hearing of it.
            logic->SearchEnded();
            if (!ok) {
                return;
            }
            if (!logic->IsCurrentSession(session)) {
                LogStale(what);
                return;
            }
            done(value);
        });
    });
}

// Lets a waiting start go ahead once the last running search has ended. With two searches counted,
// the first to end only lowers the count to 1 and the start keeps waiting.
void GameLogic::SearchEnded() {
    if (searchesRunning_ > 0) {
        --searchesRunning_;
    }
    if (searchesRunning_ == 0 && startPending_) {
        // A delayed Chinese chess restart keeps the order of RestartGame(): the engine is reset
        // first, then the game is set up.
        if (restartPending_ && gameType == qipan::GameType::CnChess && cnAI != nullptr) {
            cnAI->PluginReStart();
        }
        StartGameNow();
    }
}

// Undoes the packing (x + 4) * 32 + (y + 4). For example 363 gives 363 >> 5 = 11 and 363 & 31 =
// 11, so the point is (7, 7).
GameLogic::Point GameLogic::DecodeGomokuPoint(std::int32_t v) {
    return Point{(v >> 5) - 4, (v & 31) - 4};
}

void GameLogic::PutChessByAI() {
    if (aI == nullptr) {
        return;
    }
    // The closure's own shared pointer keeps this engine alive for the whole search, even if AI()
    // puts another one in place meanwhile.
    std::shared_ptr<AIInterface> engine = aI;
    RunSearch(
        "the computer's stone", [engine] { return engine->PluginGetBest(1); },
        [this](std::int32_t v) { ComputerStoneArrived(v); });
}

void GameLogic::ComputerStoneArrived(std::int32_t v) {
    gameState = GameStage::Wait;
    const std::uint64_t session = session_;
    platform::WeakRef<GameLogic> self(this);
    Loom::QueueOnMainThread(
        [self, session, v] {
            GameLogic* logic = self.Get();
            if (logic == nullptr) {
                return;
            }
            // RunSearch checked the session before the pause; the game can be left or restarted
            // during the pause, so it is checked again before the stone is placed.
            if (!logic->IsCurrentSession(session)) {
                LogStale("the computer's stone");
                return;
            }
            const Point point = DecodeGomokuPoint(v);
            platform::Log::Info("AI下棋位置：" + std::to_string(v) + "," + std::to_string(point.x) +
                                "," + std::to_string(point.y));
            logic->gameState = GameStage::During;
            logic->PutChess(point);
        },
        kResultPause);
}

void GameLogic::CreateAIPutChess() {
    // The worker casts the engine to the Chinese chess wrapper without a check of its own, so the
    // cast rests on this test that aI and cnAI are the same object.
    if (cnAI == nullptr || aI.get() != cnAI) {
        return;
    }
    std::shared_ptr<AIInterface> engine = aI;
    RunSearch(
        "the computer's move",
        [engine] {
            static_cast<ChineseChessInterface&>(*engine).PluginTurnByComputer();
            // The value is not used. The engine has played the move itself, and
            // ComputerMoveArrived reads it back with GetLastPointPath.
            return 0;
        },
        [this](std::int32_t) { ComputerMoveArrived(); });
}

// The engine's position already contains the move at this point; what follows the pause only
// brings the board views up to it. The stage is Wait meanwhile, which makes TakeBackCnChess and
// TipCnChessByAI refuse.
void GameLogic::ComputerMoveArrived() {
    gameState = GameStage::Wait;
    const std::uint64_t session = session_;
    platform::WeakRef<GameLogic> self(this);
    Loom::QueueOnMainThread(
        [self, session] {
            GameLogic* logic = self.Get();
            if (logic == nullptr) {
                return;
            }
            if (!logic->IsCurrentSession(session)) {
                LogStale("the computer's move");
                return;
            }
            logic->GetLastPointPath();
            GameDrawManager::Instance()->CnAIMoveChess(logic->lastPoint);
        },
        kResultPause);
}

void GameLogic::TipChessByAI(CellAction action) {
    if (aI == nullptr) {
        return;
    }
    // One search at a time: the engine is not shared between two.
    if (searchesRunning_ > 0) {
        ShowWaitHint();
        return;
    }
    gameState = GameStage::Wait;
    std::shared_ptr<AIInterface> engine = aI;
    RunSearch(
        "the hint", [engine] { return engine->PluginGetBest(0); },
        [this, action = std::move(action)](std::int32_t v) {
            if (!action) {
                return;
            }
            const Point point = DecodeGomokuPoint(v);
            platform::Log::Info("提示位置：" + std::to_string(v) + "," + std::to_string(point.x) +
                                "," + std::to_string(point.y));
            LevelTile* cell = CellAt(point);
            if (cell == nullptr) {
                // The stage stays Wait until the next game start.
                ShowWaitHint();
                return;
            }
            gameState = GameStage::During;
            action(&cell->GetObject());
        });
}

void GameLogic::TipCnChessByAI() {
    // The stage is tested as well as the count, because during the pause after a computer move no
    // search is running any more but the move is not yet shown.
    if (gameState == GameStage::Wait || searchesRunning_ > 0) {
        ShowWaitHint();
        return;
    }
    if (cnAI == nullptr || aI.get() != cnAI) {
        return;
    }
    gameState = GameStage::Wait;
    GameDrawManager::Instance()->ClearLegalPoint(true);
    std::shared_ptr<AIInterface> engine = aI;
    RunSearch(
        "the hint move",
        [engine] {
            auto& cn = static_cast<ChineseChessInterface&>(*engine);
            const std::int32_t m = cn.PluginGetBest(0);
            if (m <= 0) {
                return 0;  // no move
            }
            // Two taps play the move in the engine: the piece, then its destination.
            cn.PluginClickChess((m & 15) - 3, ((m >> 4) & 15) - 3);
            cn.PluginClickChess(((m >> 8) & 15) - 3, (m >> 12) - 3);
            return m;
        },
        [this](std::int32_t m) {
            // Same layout as GetLastPointPath: origin, then destination. An m of 0 gives origin 0,
            // which CnHintArrived takes as no move.
            lastPoint = {m & 255, m >> 8, 0};
            CnHintArrived();
        });
}

void GameLogic::CnHintArrived() {
    // A hint of no move leaves the stage Wait and animates nothing.
    if (!lastPoint.empty() && lastPoint[0] != 0) {
        GameDrawManager::Instance()->CnAIMoveChess(lastPoint);
    }
}

}  // namespace qipan
