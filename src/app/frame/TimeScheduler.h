// TimeScheduler: one game-clock entry of the Scheduler.
#pragma once

#include <cstdint>

#include "app/frame/OnScheduler.h"

namespace qipan {

struct TimeScheduler {
    std::uint32_t ID = 0;   // the scheduler's allot id at creation
    double RealTime = 0.0;  // game-clock second at which it fires next
    double Time = 0.0;      // interval in seconds
    bool IsLoop = false;
    OnScheduler Callback;
};

}  // namespace qipan
