// GameLogic: the engine searches of both games. The engine call runs as a
// Loom job; its result comes back through the main-thread queue, and only
// while the game it was started for is still the current one.
#include <string>

#include "app/frame/Loom.h"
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

void GameLogic::AfterResultPause(const char* what, std::function<void()> step) {
    const std::uint64_t session = session_;
    platform::WeakRef<GameLogic> self(this);
    Loom::QueueOnMainThread(
        [self, session, what, step = std::move(step)] {
            GameLogic* logic = self.Get();
            if (logic == nullptr) {
                return;
            }
            if (!logic->IsCurrentSession(session)) {
                LogStale(what);
                return;
            }
            step();
        },
        kResultPause);
}

void GameLogic::SearchEnded() {
    if (searchesRunning_ > 0) {
        --searchesRunning_;
    }
    if (searchesRunning_ == 0 && startPending_) {
        if (restartPending_) {
            rules_->RestartEngine();
        }
        StartGameNow();
    }
}

// Undoes the packing (x + 4) * 32 + (y + 4). For example 363 gives 363 >> 5 = 11 and 363 & 31 =
// 11, so the point is (7, 7).
GameLogic::Point GameLogic::DecodeGomokuPoint(std::int32_t v) {
    return Point{(v >> 5) - 4, (v & 31) - 4};
}

std::int32_t GameLogic::CnBorderIndexToMapIndex(std::int32_t sq) {
    return (sq & 15) + (sq >> 4) * 9 - 30;
}

std::int32_t GameLogic::MapIndexToCnBorderIndex(std::int32_t x, std::int32_t y) {
    return x + y * 16 + 51;
}

}  // namespace qipan
