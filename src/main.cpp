// The qipan program: opens the portrait game window, or with --headless runs
// a number of frames on a driven clock without any window.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/Bootstrap.h"
#include "app/Main.h"
#include "media/StoreAssetSource.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/core/Canvas.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/headless/ScreenshotFile.h"
#include "platform/input/KeyInput.h"
#include "platform/input/KeyRouter.h"
#include "platform/input/PointerInput.h"
#include "platform/input/PointerRouter.h"
#include "platform/input/ScreenCamera.h"
#include "platform/log/Logger.h"
#include "platform/sdl/DisplayCheck.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/MixerAudioOutput.h"
#include "platform/sdl/SceneDrawList.h"
#include "platform/sdl/SceneScreenshot.h"
#include "platform/sdl/SdlFrameLoop.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Environment.h"
#include "platform/system/ProductInfo.h"
#include "platform/time/DrivenClock.h"
#include "platform/time/RealClock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using namespace qipan::platform;

struct Options {
    std::string dataDir;
    bool headless = false;
    std::optional<std::uint64_t> frames;
    std::string screenshot;
};

RectTransform* Stretch(Object* object, Vector2 anchorMin, Vector2 anchorMax) {
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta({0.0F, 0.0F});
    return rect;
}

Text* AddLabel(Object* parent, const std::string& name, const std::string& content, int size,
               Vector2 anchorMin, Vector2 anchorMax) {
    Object* object = parent->CreateChild(name);
    Stretch(object, anchorMin, anchorMax);
    auto* text = object->AddComponent<Text>();
    text->SetText(content);
    text->SetFont("LXGW WenKai");
    text->SetFontSize(size);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(Color::FromBytes(51, 36, 26));
    text->SetRaycastTarget(false);
    return text;
}

// The runtime assets folder the build writes: build/assets beside build/bin.
std::filesystem::path AssetsFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return "assets";
    }
    return exe.parent_path().parent_path() / "assets";
}

// The application roots ("/Main", "/UIRoot") and, until the screens exist,
// what the window honestly shows: a plain background with the product name
// and version under "/UIRoot".
qipan::Main* BuildScene(Scene& scene, const std::filesystem::path& assets) {
    scene.SetScreenSize({static_cast<float>(DesignWidth), static_cast<float>(DesignHeight)});
    const qipan::AppRoots roots =
        qipan::CreateApp(scene, std::make_shared<qipan::StoreAssetSource>(assets));
    Object* title = roots.uiRoot->CreateChild("Title");
    Stretch(title, {0.0F, 0.0F}, {1.0F, 1.0F});
    title->AddComponent<Image>()->SetColor(Color::FromBytes(237, 227, 204));
    AddLabel(title, "Txt_Name", std::string(ProductName()), 112, {0.0F, 0.53F}, {1.0F, 0.66F});
    AddLabel(title, "Txt_Version", "Version " + std::string(ProductVersion()), 40, {0.0F, 0.47F},
             {1.0F, 0.53F});
    return roots.app;
}

// True (after telling standard error, unless the log already writes there)
// when the start-up failed and the program must end.
bool StartupFailed(const qipan::Main* app) {
    if (app == nullptr || app->FatalError().empty()) {
        return false;
    }
    if (!Logger::Platform().DefaultSinkEnabled()) {
        std::cerr << "qipan: " << app->FatalError() << '\n';
    }
    return true;
}

int RunHeadless(const Options& options) {
    std::string error;
    // No video: the off-screen renderer needs no display.
    const auto runtime = SdlRuntime::Start(SdlFeatures{false, false}, error);
    if (!runtime) {
        std::cerr << "qipan: cannot start SDL: " << error << '\n';
        return 1;
    }
    DrivenClock clock;
    Scene scene(clock);
    PointerInput pointers;
    // Sound goes nowhere, on the same driven time as the frames.
    NullAudioOutput audio;
    const std::filesystem::path assets = AssetsFolder();
    const qipan::Main* app = BuildScene(scene, assets);
    PointerRouter router(scene, pointers);
    KeyInput keys;
    KeyRouter keyRouter(scene, keys);
    HeadlessDriver driver(scene, clock, pointers);
    driver.SetKeyInput(&keys);
    SceneScreenshot screenshots;
    if (DrawListRenderer* drawer = screenshots.Drawer()) {
        drawer->Fonts().SetAssetsRoot(assets);
    }
    driver.SetScreenshotRenderer(&screenshots);
    const std::uint64_t frames = options.frames.value_or(1);
    for (std::uint64_t i = 0; i < frames; ++i) {
        driver.StepFrame();
        audio.Advance(driver.FrameSeconds());
        if (StartupFailed(app)) {
            return 1;
        }
    }
    if (!options.screenshot.empty() && !driver.SaveScreenshot(options.screenshot)) {
        return 1;
    }
    return 0;
}

int RunWindowed(const Options& options) {
    if (!EnvironmentOffersDisplay(ProcessEnvironment())) {
        std::cerr << NoDisplayMessage << '\n';
        return 1;
    }
    std::string error;
    const auto runtime = SdlRuntime::Start(SdlFeatures{true, true}, error);
    if (!runtime) {
        std::cerr << NoDisplayMessage << '\n';
        return 1;
    }
    if (!runtime->AudioError().empty()) {
        Log::Warning("No sound: " + runtime->AudioError());
    }
    const auto window = SdlWindow::Open(std::string(ProductName()), error);
    if (!window) {
        std::cerr << "qipan: cannot open a window: " << error << '\n';
        return 1;
    }
    std::unique_ptr<MixerAudioOutput> mixer;
    if (runtime->HasAudio()) {
        mixer = std::make_unique<MixerAudioOutput>();
    }
    RealClock clock;
    Scene scene(clock);
    PointerInput pointers;
    const std::filesystem::path assets = AssetsFolder();
    const qipan::Main* app = BuildScene(scene, assets);
    PointerRouter router(scene, pointers);
    KeyInput keys;
    KeyRouter keyRouter(scene, keys);
    SdlFrameLoop loop(*window, pointers);
    loop.Drawer().Fonts().SetAssetsRoot(assets);
    FrameHooks hooks;
    // The screen camera follows the window's pixel size.
    WeakRef<ScreenCamera> camera;
    hooks.step = [&](double) {
        clock.BeginFrame();
        if (!camera) {
            camera = ScreenCamera::Find(scene);
        }
        if (ScreenCamera* screen = camera.Get()) {
            const WindowPointerMap map = window->PointerMap();
            screen->SetScreenSize({static_cast<float>(map.Box().OutputWidth()),
                                   static_cast<float>(map.Box().OutputHeight())});
        }
        pointers.Dispatch();
        keys.Dispatch();
        scene.Update();
        if (mixer) {
            mixer->Update();
        }
    };
    hooks.key = [&](const KeyEvent& event) { keys.Push(event); };
    hooks.draw = [&](DrawList& list) { BuildDrawList(scene, list); };
    hooks.suspend = [&](bool suspended) {
        clock.SetSuspended(suspended);
        if (mixer) {
            mixer->SetPaused(suspended);
        }
    };
    hooks.targetFrameRate = [&] { return clock.TargetFrameRate(); };
    bool failed = false;
    hooks.quit = [&] { return failed = StartupFailed(app); };
    loop.Run(hooks, options.frames);
    if (failed) {
        return 1;
    }
    if (!options.screenshot.empty() &&
        !WriteScreenshotFile(options.screenshot, loop.CaptureLastFrame())) {
        return 1;
    }
    return 0;
}

}  // namespace

static int Run(int argc, char** argv) {
    CLI::App app{std::string(ProductName()) + ": Chinese chess and Gomoku"};
    Options options;
    bool showVersion = false;
    app.add_option("--data-dir", options.dataDir,
                   "Folder for preferences and logs (default $XDG_DATA_HOME/qipan)");
    app.add_flag("--headless", options.headless, "Run without a window on a driven clock");
    app.add_option("--frames", options.frames,
                   "Frames to run, then exit (headless default: 1; windowed: until closed)")
        ->check(CLI::PositiveNumber);
    app.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame to FILE")
        ->type_name("FILE");
    app.add_flag("--version", showVersion, "Print the product name and version");
    CLI11_PARSE(app, argc, argv);

    if (showVersion) {
        std::cout << ProductName() << ' ' << ProductVersion() << '\n';
        return 0;
    }
    if (!options.dataDir.empty()) {
        DataFolder::SetOverride(std::filesystem::path(options.dataDir));
    }
    return options.headless ? RunHeadless(options) : RunWindowed(options);
}

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "qipan: " << error.what() << '\n';
        return 1;
    }
}
