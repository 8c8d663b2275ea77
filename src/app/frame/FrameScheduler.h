// FrameScheduler: one frame-count entry of the Scheduler.
#pragma once

#include <cstdint>

#include "app/frame/OnScheduler.h"

namespace qipan {

struct FrameScheduler {
    std::uint32_t ID = 0;         // the scheduler's allot id at creation
    std::uint32_t Frame = 0;      // interval in frames
    std::uint32_t RealFrame = 0;  // tick number at which it fires next
    bool IsLoop = false;
    OnScheduler Callback;
};

}  // namespace qipan
