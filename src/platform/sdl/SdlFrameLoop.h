// The windowed frame loop: pumps SDL events into pointer and key events and
// suspend / resume, runs one application frame, draws it and presents it,
// then waits for the next frame at the target frame rate.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/events/KeyEvent.h"
#include "platform/input/PointerInput.h"
#include "platform/render/DrawList.h"

namespace qipan::platform {

class SdlWindow;
class DrawListRenderer;

struct FrameHooks {
    // One application frame; `realDelta` is the real time since the last
    // frame in seconds. Runs while suspended too (game time is paused by
    // the clock, not by skipping frames).
    std::function<void(double realDelta)> step;
    // Fills the draw list of the frame (not called while suspended).
    std::function<void(DrawList& list)> draw;
    // Suspend (true) and resume (false).
    std::function<void(bool suspended)> suspend;
    // Each escape / back key event, in arrival order (not while suspended).
    std::function<void(const KeyEvent& event)> key;
    // Asked after each frame's step: true ends the loop.
    std::function<bool()> quit;
    // Frames per second to aim at; 60 when unset or not positive.
    std::function<int()> targetFrameRate;
};

class SdlFrameLoop {
public:
    SdlFrameLoop(SdlWindow& window, PointerInput& pointers);
    ~SdlFrameLoop();
    SdlFrameLoop(const SdlFrameLoop&) = delete;
    SdlFrameLoop& operator=(const SdlFrameLoop&) = delete;

    // Runs until the window closes, or for `maxFrames` frames when given.
    // Returns the number of frames run.
    std::uint64_t Run(const FrameHooks& hooks, std::optional<std::uint64_t> maxFrames);

    bool Suspended() const { return suspended_; }

    DrawListRenderer& Drawer();

    // The window's pixels showing the last frame drawn, as PNG bytes (what
    // the player saw, letterbox bars included); empty on failure.
    std::vector<std::uint8_t> CaptureLastFrame();

private:
    class Impl;
    SdlWindow& window_;
    PointerInput& pointers_;
    bool suspended_ = false;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qipan::platform
