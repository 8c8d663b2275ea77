// Clock: the frame clock of one application context.
//
// Game time (Time) advances by each frame's delta and stands still while the
// application is suspended; real time (RealTimeSinceStartup) always runs.
// There is no global clock: the app context owns one (RealClock in the
// program, DrivenClock in tests) and hands it to the Scene and whoever needs
// time. BeginFrame() starts a frame; the values below hold for that frame.
// Main thread only.
#pragma once

#include <cstdint>

namespace qipan::platform {

class Clock {
public:
    Clock() = default;
    virtual ~Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // Game seconds since start, as of the current frame.
    double Time() const { return static_cast<double>(timeNs_) / 1e9; }
    // Game seconds the current frame advanced (0 while suspended).
    float DeltaTime() const { return delta_; }
    // Real seconds since the clock was made, read now.
    double RealTimeSinceStartup() const { return ReadRealSeconds(); }
    // Frames begun so far.
    std::uint64_t FrameCount() const { return frames_; }

    // Frames per second the frame loop aims for; <= 0 means no limit.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // Seconds per frame at the target rate (0 without a limit).
    double TargetFrameInterval() const {
        return targetFrameRate_ > 0 ? 1.0 / targetFrameRate_ : 0.0;
    }

    // Fixed-rate step: game time is cut into steps of FixedDeltaTime;
    // FixedSteps() is the number that fell due in the current frame.
    double FixedDeltaTime() const { return fixedDelta_; }
    void SetFixedDeltaTime(double seconds) { fixedDelta_ = seconds > 0.0 ? seconds : fixedDelta_; }
    int FixedSteps() const { return fixedSteps_; }

    // Largest delta one frame may add to game time (a long stall does not
    // jump the game); 0 = no limit.
    double MaxDeltaTime() const { return maxDelta_; }
    void SetMaxDeltaTime(double seconds) { maxDelta_ = seconds < 0.0 ? 0.0 : seconds; }

    bool IsSuspended() const { return suspended_; }
    void SetSuspended(bool suspended) { suspended_ = suspended; }

    // Starts a frame: reads the time source and advances game time by the
    // real time since the last frame, unless suspended.
    void BeginFrame();

protected:
    explicit Clock(double maxDelta) : maxDelta_(maxDelta) {}
    virtual double ReadRealSeconds() const = 0;

private:
    // Game time is summed as a double and read rounded to whole nanoseconds,
    // so the rounding errors of the sum never show: 30 frames of 1/60 s read
    // as exactly 0.5 s (the bare sum is just under it) and a timer due then
    // fires on that frame rather than the next.
    double rawTime_ = 0.0;
    std::int64_t timeNs_ = 0;
    float delta_ = 0.0F;
    double lastReal_ = 0.0;
    std::uint64_t frames_ = 0;
    int targetFrameRate_ = 60;
    double fixedDelta_ = 0.02;
    double fixedAccumulator_ = 0.0;
    int fixedSteps_ = 0;
    double maxDelta_ = 0.0;
    bool suspended_ = false;
};

}  // namespace qipan::platform
