// DelayedQueueItem: an action for the main thread, due at a game-clock time.
#pragma once

#include <functional>

namespace qipan {

struct DelayedQueueItem {
    double time = 0.0;  // game-clock second when due
    std::function<void()> action;
};

}  // namespace qipan
