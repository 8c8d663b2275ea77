// CnChessRules: the computer's moves and the hint, which plays the
// suggested move for the player; both are drawn as soon as the search ends. The engine call runs as
// a Loom job; its result comes back through the main-thread queue, and only while the game it was
// started for is still the current one.
#include "board/GameDrawManager.h"
#include "engines/ChineseChessInterface.h"
#include "game/CnChessRules.h"
#include "game/GameLogic.h"

namespace qipan {

using ChineseChessAIEngine::ChineseChessInterface;

void CnChessRules::Tip(CellAction action) {
    (void)action;  // the hint moves the piece itself
    TipCnChessByAI();
}

void CnChessRules::CreateAIPutChess() {
    std::shared_ptr<CommonAIEngine::AIInterface> engine = Game().aI;
    if (Engine() == nullptr) {
        return;
    }
    RunSearch(
        "the computer's move",
        [engine] {
            static_cast<ChineseChessInterface&>(*engine).PluginTurnByComputer();
            return 0;
        },
        [this](std::int32_t) { ComputerMoveArrived(); });
}

void CnChessRules::ComputerMoveArrived() {
    // The move is drawn as soon as the search ends: the delay before a
    // computer move is the one before its search (AIPutTime), and the
    // search takes what the strength needs, a few milliseconds for the weak
    // ones, so that they answer at once and only the strongest think long.
    Game().gameState = GameStage::Wait;
    GetLastPointPath();
    GameDrawManager::Instance()->CnAIMoveChess(lastPoint_);
}

void CnChessRules::TipCnChessByAI() {
    GameSession& g = Game();
    if (g.gameState == GameStage::Wait || Searching()) {
        ShowWaitHint();
        return;
    }
    if (Engine() == nullptr) {
        return;
    }
    g.gameState = GameStage::Wait;
    GameDrawManager::Instance()->ClearLegalPoint(true);
    std::shared_ptr<CommonAIEngine::AIInterface> engine = g.aI;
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
            lastPoint_ = {m & 255, m >> 8, 0};
            CnHintArrived();
        });
}

void CnChessRules::CnHintArrived() {
    // A hint of no move leaves the stage Wait and animates nothing.
    if (!lastPoint_.empty() && lastPoint_[0] != 0) {
        GameDrawManager::Instance()->CnAIMoveChess(lastPoint_);
    }
}

}  // namespace qipan
