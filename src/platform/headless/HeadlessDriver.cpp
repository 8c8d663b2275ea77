#include "platform/headless/HeadlessDriver.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/headless/ScreenshotFile.h"
#include "platform/log/Logger.h"
#include "platform/ui/Text.h"

namespace qipan::platform {

// A frame time of zero or less falls back to 1/60 s, which keeps the clock moving forward and the
// division in StepSeconds valid.
HeadlessDriver::HeadlessDriver(Scene& scene, DrivenClock& clock, PointerInput& pointers,
                               double frameSeconds)
    : scene_(scene),
      clock_(clock),
      pointers_(pointers),
      frameSeconds_(frameSeconds > 0.0 ? frameSeconds : 1.0 / 60.0) {}

// The order matters: listeners already see the new clock time, and what they change is picked up
// by the scene update of the same frame. The frame is counted only once it has finished.
void HeadlessDriver::StepFrame() {
    clock_.Step(frameSeconds_);
    pointers_.Dispatch();
    if (keys_ != nullptr) {
        keys_->Dispatch();
    }
    scene_.Update();
    ++frames_;
}

bool HeadlessDriver::PressKey(KeyCode key, bool control) {
    if (keys_ == nullptr) {
        Log::Error("Cannot press a key: the driver has no key input");
        return false;
    }
    keys_->Push(KeyEvent{KeyPhase::Press, key, {}, control});
    keys_->Push(KeyEvent{KeyPhase::Release, key, {}, control});
    StepFrame();
    return true;
}

bool HeadlessDriver::TypeText(std::string_view text) {
    if (keys_ == nullptr) {
        Log::Error("Cannot type: the driver has no key input");
        return false;
    }
    // Escape only fills the key field; receivers go by the Text phase, so it does not act as an
    // escape key.
    keys_->Push(KeyEvent{KeyPhase::Text, KeyCode::Escape, std::string(text)});
    StepFrame();
    return true;
}

void HeadlessDriver::StepFrames(std::uint64_t count) {
    for (std::uint64_t i = 0; i < count; ++i) {
        StepFrame();
    }
}

void HeadlessDriver::StepSeconds(double seconds) {
    // Rounds up to whole frames: at 1/60 s, 0.04 s is 2.4 frames and runs 3. The small subtraction
    // keeps a quotient a hair above a whole number, such as 3.0000000001 for 0.05 s, from costing
    // an extra frame. Zero seconds still runs one.
    const auto count = static_cast<std::uint64_t>(std::ceil(seconds / frameSeconds_ - 1e-9));
    StepFrames(count > 0 ? count : 1);
}

std::optional<std::pair<float, float>> HeadlessDriver::CentreOf(std::string_view path) const {
    const Object* object = scene_.Find(path);
    if (object == nullptr || !object->ActiveInHierarchy()) {
        return std::nullopt;
    }
    const RectTransform* rect = object->GetRectTransform();
    if (rect == nullptr) {
        return std::nullopt;
    }
    const Vector2 centre = rect->WorldRect().Center();
    return std::make_pair(centre.x, centre.y);
}

bool HeadlessDriver::Tap(std::string_view path) {
    const Object* object = scene_.Find(path);
    const auto centre = CentreOf(path);
    if (!centre) {
        // Repeats the checks of CentreOf in the same order to name the cause; the null test must
        // come first because the next one dereferences the object.
        const char* why = object == nullptr              ? "no such object"
                          : !object->ActiveInHierarchy() ? "it is inactive"
                                                         : "it has no rectangle";
        Log::Error("Cannot tap \"" + std::string(path) + "\": " + why);
        return false;
    }
    PointerEvent press;
    press.phase = PointerPhase::Press;
    press.x = centre->first;
    press.y = centre->second;
    press.pressed = true;
    // Copied from the press, so the release has the same point and pointer id.
    PointerEvent release = press;
    release.phase = PointerPhase::Release;
    release.pressed = false;
    pointers_.Push(press);
    pointers_.Push(release);
    StepFrame();
    return true;
}

void HeadlessDriver::Drag(float fromX, float fromY, float toX, float toY, int steps) {
    PointerEvent event;
    event.phase = PointerPhase::Press;
    event.x = fromX;
    event.y = fromY;
    event.pressed = true;
    pointers_.Push(event);
    StepFrame();
    // At least one move is made, which also keeps the division below from dividing by zero.
    steps = steps < 1 ? 1 : steps;
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps from x 0 to 100 the moves land on 25, 50, 75 and 100. Each has its own
        // frame, so the whole drag takes steps + 2 frames.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        event.phase = PointerPhase::Move;
        event.x = fromX + (toX - fromX) * t;
        event.y = fromY + (toY - fromY) * t;
        pointers_.Push(event);
        StepFrame();
    }
    // The event still holds the last move's position, so the release happens at the end point.
    event.phase = PointerPhase::Release;
    event.pressed = false;
    pointers_.Push(event);
    StepFrame();
}

std::optional<std::string> HeadlessDriver::ReadText(std::string_view path) const {
    // Unlike CentreOf, this does not ask whether the object is active, so hidden texts can be read
    // too.
    const Object* object = scene_.Find(path);
    if (object == nullptr) {
        return std::nullopt;
    }
    const Text* text = object->GetComponent<Text>();
    if (text == nullptr) {
        return std::nullopt;
    }
    return text->GetText();
}

std::vector<std::uint8_t> HeadlessDriver::Screenshot() const {
    if (screenshots_ == nullptr) {
        Log::Error("Cannot take a screenshot: no screenshot renderer is set");
        return {};
    }
    return screenshots_->RenderPng(scene_);
}

bool HeadlessDriver::SaveScreenshot(const std::filesystem::path& file) const {
    // A failed render arrives as an empty image, which the writer logs and turns into false.
    return WriteScreenshotFile(file, Screenshot());
}

}  // namespace qipan::platform
