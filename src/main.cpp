// The qipan program: opens the portrait game window, or with --headless runs
// a number of frames on a driven clock without any window.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/Bootstrap.h"
#include "app/HostStartup.h"
#include "app/Main.h"
#include "automation/HeadlessApp.h"
#include "automation/ScenarioFile.h"
#include "data/PlayerData.h"
#include "diagnostics/MDebug.h"
#include "media/ResourceManager.h"
#include "media/StoreAssetSource.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/core/Canvas.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Texture.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/headless/ScreenshotFile.h"
#include "platform/input/KeyInput.h"
#include "platform/input/KeyRouter.h"
#include "platform/input/PointerInput.h"
#include "platform/input/PointerRouter.h"
#include "platform/input/ScreenCamera.h"
#include "platform/log/Logger.h"
#include "platform/prefs/DataFolderLock.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/render/SceneDrawList.h"
#include "platform/sdl/DisplayCheck.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/MixerAudioOutput.h"
#include "platform/sdl/PictureDecoder.h"
#include "platform/sdl/SceneScreenshot.h"
#include "platform/sdl/SdlClipboardHost.h"
#include "platform/sdl/SdlFrameLoop.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/SdlTextInputHost.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowPlacement.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Environment.h"
#include "platform/system/InstallFolders.h"
#include "platform/system/ProductInfo.h"
#include "platform/system/StopSignals.h"
#include "platform/system/ZenityFileDialog.h"
#include "platform/time/DrivenClock.h"
#include "platform/time/RealClock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/HintManager.h"
#include "screens/UIManager.h"

namespace {

using namespace qipan::platform;

struct Options {
    qipan::AppOptions App() const {
        qipan::AppOptions app;
        app.chooseGame = chooseGame;
        app.editor = editor;
        app.seed = seed;
        if (lang == "zh") {
            app.language = SystemLanguage::Chinese;
        } else if (lang == "en") {
            app.language = SystemLanguage::English;
        }
        return app;
    }

    std::string dataDir;
    bool headless = false;
    std::optional<std::uint64_t> frames;
    std::string screenshot;
    std::string script;
    std::string lang;
    std::optional<std::uint64_t> seed;
    bool chooseGame = false;
    bool editor = false;
};

// The runtime assets folder: the build tree's or the installed one.
std::filesystem::path AssetsFolder() {
    return InstallFolders::Assets(ProcessEnvironment(), InstallFolders::Program());
}

// The application roots ("/Main", "/UIRoot") in a scene of the design size;
// the screens open on the first frame.
qipan::Main* BuildScene(Scene& scene, const std::filesystem::path& assets,
                        const qipan::AppOptions& options, std::shared_ptr<AudioOutput> audio) {
    scene.SetScreenSize({static_cast<float>(DesignWidth), static_cast<float>(DesignHeight)});
    return qipan::CreateApp(scene, std::make_shared<qipan::StoreAssetSource>(assets), options,
                            std::move(audio))
        .app;
}

// True (after telling standard error, unless the log already writes there)
// when the start-up failed and the program must end.
bool StartupFailed(const qipan::Main* app) {
    // No application object counts as no failure; only a non-empty FatalError ends the program.
    if (app == nullptr || app->FatalError().empty()) {
        return false;
    }
    if (!Logger::Platform().DefaultSinkEnabled()) {
        std::cerr << "qipan: " << app->FatalError() << '\n';
    }
    return true;
}

// The exit status of a program ended by a stop signal, as the shell reports
// a process killed by it.
int StoppedStatus(int signal) {
    return 128 + signal;
}

// The stop signal received so far (0: none, or no signals watched).
int StopRequested(StopSignals* signals) {
    return signals != nullptr ? signals->Received() : 0;
}

// True (after telling standard error) when no installed font can show the
// game's Chinese text: every label would be blank.
bool NoFont() {
    FontLocator fonts;
    const std::string& family = FontLocator::FallbackFamilies().front();
    if (fonts.Find(family)) {
        return false;
    }
    if (!Logger::Platform().DefaultSinkEnabled()) {
        std::cerr << "qipan: " << FontLocator::NoFontMessage(family) << '\n';
    }
    return true;
}

// One copy of the game per data folder: true (after telling standard
// error) when another copy runs on this one. `lock` keeps the lock for the
// run. The log file is written in the folder from here on.
bool AlreadyRunning(std::unique_ptr<DataFolderLock>& lock) {
    const std::optional<std::filesystem::path> folder = DataFolder::Ensure();
    if (!folder) {
        return false;
    }
    if (DataFolderLock::Acquire(*folder, lock) == DataFolderLock::Result::Held) {
        std::cerr << "qipan: the game is already running (its data folder " << folder->string()
                  << " is in use)\n";
        return true;
    }
    // Errors go to the day's file in the folder's log/; the on-screen
    // overlay is a developer's tool and stays off.
    qipan::MDebug::SetScreenDebug(false);
    qipan::MDebug::SetWriteLog(true);
    return false;
}

int RunHeadless(const Options& options, StopSignals* signals) {
    std::string error;
    // No video: the off-screen renderer needs no display.
    const auto runtime = SdlRuntime::Start(SdlFeatures{false, false}, error);
    if (!runtime) {
        std::cerr << "qipan: cannot start SDL: " << error << '\n';
        return 1;
    }
    std::unique_ptr<DataFolderLock> lock;
    if (NoFont() || AlreadyRunning(lock)) {
        return 1;
    }
    if (!options.script.empty()) {
        return qipan::RunScenarioFile(options.script, AssetsFolder(), options.App(), std::cout,
                                      std::cerr, [signals] { return StopRequested(signals); });
    }
    qipan::HeadlessApp app(AssetsFolder(), options.App());
    const std::uint64_t frames = options.frames.value_or(1);
    for (std::uint64_t i = 0; i < frames; ++i) {
        if (const int signal = StopRequested(signals)) {
            return StoppedStatus(signal);
        }
        app.StepFrame();
        if (StartupFailed(app.Roots().app)) {
            return 1;
        }
    }
    if (!options.screenshot.empty() && !app.Driver().SaveScreenshot(options.screenshot)) {
        return 1;
    }
    return 0;
}

// The window opens where the last run left it, with the program's icon.
void RestoreWindow(SdlWindow& window, const std::filesystem::path& assets) {
    if (qipan::PlayerData* data = qipan::PlayerData::Instance()) {
        PreferencesStore& store = data->Store();
        if (const auto placement =
                WindowPlacement::FromStored(store.GetString(WindowPlacement::kRectKey),
                                            store.GetInt(WindowPlacement::kFullScreenKey, 0))) {
            window.Restore(*placement);
        }
    }
    if (std::string error; !window.SetIcon(assets / "Icon" / "AppIcon.png", error)) {
        Log::Warning(error);
    }
}

int RunWindowed(const Options& options, StopSignals* signals) {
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
    std::unique_ptr<DataFolderLock> lock;
    if (NoFont() || AlreadyRunning(lock)) {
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
    // Without a sound device the game plays on a null output.
    std::shared_ptr<MixerAudioOutput> mixer;
    if (runtime->HasAudio()) {
        mixer = std::make_shared<MixerAudioOutput>();
    }
    RealClock clock;
    // Declared before the scene, which refers to it for its whole life.
    SdlTextInputHost textInput;
    SdlClipboardHost clipboard;
    const std::unique_ptr<qipan::platform::ZenityFileDialog> fileDialog =
        qipan::platform::ZenityFileDialog::Find(qipan::platform::ProcessEnvironment());
    Scene scene(clock);
    scene.SetTextInputHost(&textInput);
    scene.SetClipboardHost(&clipboard);
    scene.SetFileDialogHost(fileDialog.get());
    PointerInput pointers;
    const std::filesystem::path assets = AssetsFolder();
    const qipan::Main* app = BuildScene(scene, assets, options.App(), mixer);
    RestoreWindow(*window, assets);
    PointerRouter router(scene, pointers);
    qipan::ListenForTouches(pointers);
    KeyInput keys;
    KeyRouter keyRouter(scene, keys);
    SdlFrameLoop loop(*window, pointers);
    loop.Drawer().Fonts().SetAssetsRoot(assets);
    // The sprite sets and pictures the states preload are decoded on the
    // renderer's workers, so a screen's first frame only uploads them.
    qipan::ResourceManager* resources = qipan::ResourceManager::Instance();
    if (resources != nullptr) {
        PictureDecoder& decoder = loop.Drawer().Decoder();
        resources->SetPicturePreloader([&decoder](const std::shared_ptr<const Texture>& texture) {
            decoder.Preload(
                std::shared_ptr<const std::vector<std::uint8_t>>(texture, &texture->bytes));
        });
    }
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
    int stopSignal = 0;
    hooks.quit = [&] {
        stopSignal = StopRequested(signals);
        return (failed = StartupFailed(app)) || stopSignal != 0;
    };
    loop.Run(hooks, options.frames);
    if (qipan::PlayerData* data = qipan::PlayerData::Instance()) {
        const WindowPlacement placement = window->Placement();
        data->Store().SetString(WindowPlacement::kRectKey,
                                WindowPlacement::FormatRect(placement.rect));
        data->Store().SetInt(WindowPlacement::kFullScreenKey, placement.fullScreen ? 1 : 0);
    }
    if (resources != nullptr) {
        resources->SetPicturePreloader({});
    }
    if (failed) {
        return 1;
    }
    if (stopSignal != 0) {
        return StoppedStatus(stopSignal);
    }
    if (!options.screenshot.empty() &&
        !WriteScreenshotFile(options.screenshot, loop.CaptureLastFrame())) {
        return 1;
    }
    return 0;
}

}  // namespace

static int Run(int argc, char** argv, StopSignals* signals) {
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
    app.add_option("--script", options.script,
                   "Run a scenario script headless (one command per line), then exit")
        ->type_name("FILE");
    app.add_option("--lang", options.lang, "Interface language, overriding the system's")
        ->check(CLI::IsMember({"zh", "en"}));
    app.add_option("--seed", options.seed, "Seed of the engines' choices, for repeatable games");
    app.add_flag("--choose-game", options.chooseGame,
                 "The start screen lets the player choose the game; both menus lead back to it");
    app.add_flag("--editor", options.editor,
                 "Open the Gomoku level editor in place of the start screen");
    app.add_flag("--version", showVersion, "Print the product name and version");
    CLI11_PARSE(app, argc, argv);
    if (!options.script.empty() && !options.headless) {
        std::cerr << "qipan: --script runs headless: add --headless\n";
        return 1;
    }

    if (showVersion) {
        std::cout << ProductName() << ' ' << ProductVersion() << '\n';
        return 0;
    }
    if (!options.dataDir.empty()) {
        DataFolder::SetOverride(std::filesystem::path(options.dataDir));
    }
    return options.headless ? RunHeadless(options, signals) : RunWindowed(options, signals);
}

namespace {

// The singletons' static slots are torn down in no fixed order after main
// returns. The screen manager still takes its screens out of the message
// center when it goes, so it is emptied here, while the center stands.
void ReleaseScreenSingletons() {
    qipan::UIManager::ReleaseInstance();
    qipan::HintManager::ReleaseInstance();
}

}  // namespace

int main(int argc, char** argv) {
    int status = 1;
    // Before any thread starts, so that every thread inherits the mask.
    const std::unique_ptr<StopSignals> signals = StopSignals::Install();
    try {
        status = Run(argc, argv, signals.get());
    } catch (const std::exception& error) {
        std::cerr << "qipan: " << error.what() << '\n';
    }
    ReleaseScreenSingletons();
    // What the log file was handed is written before the program ends.
    qipan::MDebug::Release();
    return status;
}
