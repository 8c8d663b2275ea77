// HeadlessApp: the whole application in a scene without a window, on a
// driven clock: the roots made by CreateApp on the runtime assets folder,
// pointer and key routing, sound into a null output, screenshots through
// SDL's software renderer. Frames are stepped by the caller (StepFrame).
// SDL must be started (without video) before one is made.
#pragma once

#include <filesystem>
#include <memory>

#include "app/Bootstrap.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/core/ClipboardHost.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/headless/RecordingTextInputHost.h"
#include "platform/input/KeyInput.h"
#include "platform/input/KeyRouter.h"
#include "platform/input/PointerInput.h"
#include "platform/input/PointerRouter.h"
#include "platform/sdl/SceneScreenshot.h"
#include "platform/time/DrivenClock.h"

namespace qipan {

class HeadlessApp {
public:
    HeadlessApp(const std::filesystem::path& assets, const AppOptions& options = {});
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    // One frame of 1/60 s: events, the scene; the sound follows the clock.
    void StepFrame();

    platform::Scene& GetScene() { return *scene_; }
    platform::DrivenClock& Clock() { return clock_; }
    platform::HeadlessDriver& Driver() { return *driver_; }
    platform::PointerRouter& Pointers() { return *pointerRouter_; }
    platform::PointerInput& PointerEvents() { return pointers_; }
    // What the text fields asked of the host's text input.
    const platform::RecordingTextInputHost& TextInput() const { return textInput_; }
    platform::MemoryClipboardHost& Clipboard() { return clipboard_; }
    const AppRoots& Roots() const { return roots_; }
    // Every sound the application played (its clock is the driven clock).
    const platform::NullAudioOutput& Audio() const { return *audio_; }

private:
    platform::DrivenClock clock_;
    platform::RecordingTextInputHost textInput_;
    platform::MemoryClipboardHost clipboard_;
    std::unique_ptr<platform::Scene> scene_;
    platform::PointerInput pointers_;
    platform::KeyInput keys_;
    std::shared_ptr<platform::NullAudioOutput> audio_ =
        std::make_shared<platform::NullAudioOutput>();
    AppRoots roots_;
    std::unique_ptr<platform::PointerRouter> pointerRouter_;
    std::unique_ptr<platform::KeyRouter> keyRouter_;
    std::unique_ptr<platform::HeadlessDriver> driver_;
    platform::SceneScreenshot screenshots_;
};

}  // namespace qipan
