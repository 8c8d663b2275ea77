/*
 * Advances game time frame by frame from the subclass's time source and counts the fixed steps
 * due.
 */
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace qipan::platform {

void Clock::BeginFrame() {
    const double now = ReadRealSeconds();
    double elapsed = std::max(0.0, now - lastReal_);
    lastReal_ = now;
    ++frames_;
    if (suspended_) {
        // lastReal_ has already moved on, so suspended time is not added on resuming.
        elapsed = 0.0;
    }
    if (maxDelta_ > 0.0) {
        elapsed = std::min(elapsed, maxDelta_);
    }
    rawTime_ += elapsed;
    timeNs_ = static_cast<std::int64_t>(std::llround(rawTime_ * 1e9));
    delta_ = static_cast<float>(elapsed);
    fixedAccumulator_ += elapsed;
    // The small addition keeps rounding from losing a step that is just due.
    const double steps = std::floor(fixedAccumulator_ / fixedDelta_ + 1e-9);
    fixedSteps_ = static_cast<int>(steps);
    fixedAccumulator_ = std::max(0.0, fixedAccumulator_ - steps * fixedDelta_);
}

}  // namespace qipan::platform
