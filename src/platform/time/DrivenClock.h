// DrivenClock: a Clock whose time source moves only when told, for tests and
// the headless driver. No delta limit unless one is set.
#pragma once

#include "platform/time/Clock.h"

namespace qipan::platform {

class DrivenClock : public Clock {
public:
    DrivenClock() : Clock(0.0) {}

    // Moves the source by `seconds` and begins a frame: one frame of that length.
    void Step(double seconds) {
        Advance(seconds);
        BeginFrame();
    }
    // Moves the source without beginning a frame.
    void Advance(double seconds) {
        if (seconds > 0.0) {
            now_ += seconds;
        }
    }

protected:
    double ReadRealSeconds() const override { return now_; }

private:
    double now_ = 0.0;
};

}  // namespace qipan::platform
