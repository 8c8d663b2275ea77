// Drives a scene without a window, for tests and automation: steps frames on
// a driven clock, taps controls by path through the pointer events, reads
// texts by path and takes screenshots through a ScreenshotRenderer.
//
// One frame: the clock steps by the frame time, queued pointer events (then
// key events, with a key input set) go to their listeners, then the scene
// updates (components, tweens, routines).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/headless/ScreenshotRenderer.h"
#include "platform/input/KeyInput.h"
#include "platform/input/PointerInput.h"
#include "platform/time/DrivenClock.h"

namespace qipan::platform {

class HeadlessDriver {
public:
    // `frameSeconds` is the length of one frame on the clock (1/60 s unless
    // given). The scene, clock and pointer input must outlive the driver.
    HeadlessDriver(Scene& scene, DrivenClock& clock, PointerInput& pointers,
                   double frameSeconds = 1.0 / 60.0);

    void StepFrame();
    void StepFrames(std::uint64_t count);
    // Steps frames until `seconds` of clock time have passed (at least one).
    void StepSeconds(double seconds);
    std::uint64_t FramesRun() const { return frames_; }
    double FrameSeconds() const { return frameSeconds_; }

    // Press and release at the centre of the object's rectangle, then one
    // frame so that the events are delivered. False, with an error logged,
    // when there is no such object, it is inactive or has no rectangle.
    bool Tap(std::string_view path);
    // Press, move and release from one canvas point to another (y up).
    void Drag(float fromX, float fromY, float toX, float toY, int steps = 4);

    // The centre of the object's world rectangle; none as for Tap.
    std::optional<std::pair<float, float>> CentreOf(std::string_view path) const;

    // The string of the Text on the object at `path`; none when there is no
    // such object or it has no Text.
    std::optional<std::string> ReadText(std::string_view path) const;

    // The key queue the frames deliver; none at first (must outlive the driver).
    void SetKeyInput(KeyInput* keys) { keys_ = keys; }
    // Press and release of the key, then one frame so that they are
    // delivered. False, with an error logged, without a key input.
    bool PressKey(KeyCode key, bool control = false);
    // Typed text (UTF-8) as one text event, then one frame. False, with an
    // error logged, without a key input.
    bool TypeText(std::string_view text);

    void SetScreenshotRenderer(ScreenshotRenderer* renderer) { screenshots_ = renderer; }
    // PNG bytes of the current frame; empty (logged) without a renderer.
    std::vector<std::uint8_t> Screenshot() const;
    bool SaveScreenshot(const std::filesystem::path& file) const;

private:
    Scene& scene_;
    DrivenClock& clock_;
    PointerInput& pointers_;
    double frameSeconds_;
    std::uint64_t frames_ = 0;
    ScreenshotRenderer* screenshots_ = nullptr;
    KeyInput* keys_ = nullptr;
};

}  // namespace qipan::platform
