// RealClock: a Clock driven by the monotonic system clock, for the program.
// A frame adds at most MaxDeltaTime (1/3 s by default) to game time.
#pragma once

#include <chrono>

#include "platform/time/Clock.h"

namespace qipan::platform {

class RealClock : public Clock {
public:
    static constexpr double kDefaultMaxDelta = 1.0 / 3.0;

    RealClock() : Clock(kDefaultMaxDelta), start_(std::chrono::steady_clock::now()) {}

protected:
    double ReadRealSeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace qipan::platform
