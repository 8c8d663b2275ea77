// The whole application headless for the screen benchmarks: SDL started
// once without video or sound, the engines of this build loaded by path, a
// data folder of the process's own, and GameScreen: the application on the
// build's assets with a scenario runner to reach the screens and an
// off-screen frame that draws every frame as the windowed program does.
#pragma once

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/Main.h"
#include "app/frame/Loom.h"
#include "app/frame/Scheduler.h"
#include "automation/HeadlessApp.h"
#include "automation/ScenarioRunner.h"
#include "automation/ScenarioScript.h"
#include "media/ResourceManager.h"
#include "platform/events/KeyEvent.h"
#include "platform/graphics/Texture.h"
#include "platform/log/Logger.h"
#include "platform/render/DrawList.h"
#include "platform/render/SceneDrawList.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/OffscreenFrame.h"
#include "platform/sdl/PictureDecoder.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/system/DataFolder.h"
#include "screens/HintManager.h"
#include "screens/UIManager.h"

namespace qipan::bench {

using Clock = std::chrono::steady_clock;

inline std::filesystem::path Assets() {
    return std::filesystem::path(QIPAN_TEST_BUILD_DIR) / "assets";
}

// The engine libraries of this build, loaded by path: the application asks
// for them by name, which then finds them loaded (this program's folder,
// bin/bench, is not where the application looks for them).
inline void PreloadEngines() {
    for (const char* name : {"Gomoku", "gomokudll", "XqEngine", "xqengine"}) {
        const std::filesystem::path file = std::filesystem::path(QIPAN_TEST_BUILD_DIR) / "lib" /
                                           (std::string("lib") + name + ".so");
        // Kept for the whole process, as the application keeps them.
        dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
}

// SDL without video or sound, started once; the preferences and logs in a
// folder of this process's own; no log lines on the terminal.
inline bool StartOnce() {
    static const bool started = [] {
        PreloadEngines();
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        platform::Logger::Platform().SetDefaultSinkEnabled(false);
        const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                           ("qipan-screens-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(data);
        platform::DataFolder::SetOverride(data);
        std::string error;
        static const auto runtime =
            platform::SdlRuntime::Start(platform::SdlFeatures{false, false}, error);
        std::atexit([] {
            if (auto folder = platform::DataFolder::Override()) {
                std::error_code ec;
                std::filesystem::remove_all(*folder, ec);
            }
        });
        return runtime != nullptr;
    }();
    return started;
}

inline double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline long InvoluntarySwitches() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nivcsw;
}

inline double Percentile(std::vector<double> values, int percent) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * percent / 100)];
}

// Empties the process's data folder (the application makes it again as it
// starts): each application of the benchmarks starts as a new player's
// first run, whatever the benchmarks, iterations or repetitions before it
// stored (won puzzles, free tips spent, a game to continue).
inline bool EmptyDataFolder() {
    if (auto folder = platform::DataFolder::Override()) {
        std::error_code ec;
        std::filesystem::remove_all(*folder, ec);
    }
    return true;
}

// The application with a fresh data folder, a scenario runner to reach the
// screens, and an off-screen frame for the draw.
class GameScreen {
public:
    // `editor`: the application opens the level editor in place of the
    // start screen, as with --editor.
    explicit GameScreen(bool chooseGame, bool editor = false)
        : app_(Assets(), Options(chooseGame, editor)), runner_(app_, out_) {
        if (platform::DrawListRenderer* drawer = frame_.Drawer()) {
            drawer->Fonts().SetAssetsRoot(Assets());
        }
        // As the windowed program: the preloaded sets and pictures are
        // decoded on the renderer's workers.
        if (ResourceManager* resources = ResourceManager::Instance()) {
            if (platform::DrawListRenderer* drawer = frame_.Drawer()) {
                platform::PictureDecoder* decoder = &drawer->Decoder();
                resources->SetPicturePreloader(
                    [decoder](const std::shared_ptr<const platform::Texture>& texture) {
                        decoder->Preload(std::shared_ptr<const std::vector<std::uint8_t>>(
                            texture, &texture->bytes));
                    });
            }
        }
        // The first frame runs the start-up sequence and opens the first screen.
        const double cpu0 = ThreadCpuMs();
        runner_.StepFrames(1);
        startCpuMs_ = ThreadCpuMs() - cpu0;
    }
    ~GameScreen() {
        Loom::WaitForJobs();
        if (ResourceManager* resources = ResourceManager::Instance()) {
            resources->SetPicturePreloader({});
        }
    }
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // Empty when the application started and the frame can be drawn.
    std::string StartError() const {
        if (!frame_.Valid()) {
            return "no software renderer";
        }
        const Main* root = app_.Roots().app;
        return root == nullptr ? "no application" : root->FatalError();
    }

    // Runs the script's lines; the first failure, or empty.
    std::string Play(std::string_view script) {
        for (const ScenarioCommand& command : ScenarioScript::Parse(script)) {
            if (auto failure = runner_.Execute(command)) {
                return command.source + ": " + *failure;
            }
        }
        return {};
    }

    // One frame: events, update and layout, draw.
    void Frame() {
        app_.StepFrame();
        Draw();
    }
    // A tap's press and release delivered by one frame, then its draw.
    void TapFrame(std::string_view path) {
        app_.Driver().Tap(path);
        Draw();
    }
    // As Frame, or TapFrame when `tap` is not empty; the CPU time of the
    // update and of the draw added to `updateMs` and `drawMs`.
    void TimedFrame(std::string_view tap, double& updateMs, double& drawMs) {
        TimedFrame(tap, std::nullopt, updateMs, drawMs);
    }
    // As above; with `key`, the frame delivers the key's press and release
    // instead.
    void TimedFrame(std::string_view tap, std::optional<platform::KeyCode> key, double& updateMs,
                    double& drawMs) {
        const double t0 = ThreadCpuMs();
        if (key) {
            app_.Driver().PressKey(*key);
        } else if (tap.empty()) {
            app_.StepFrame();
        } else {
            app_.Driver().Tap(tap);
        }
        const double t1 = ThreadCpuMs();
        Draw();
        updateMs += t1 - t0;
        drawMs += ThreadCpuMs() - t1;
    }
    void Draw() {
        list_.items.clear();
        platform::BuildDrawList(app_.GetScene(), list_);
        frame_.Render(list_);
    }
    std::size_t Items() const { return list_.items.size(); }
    // Whether the last frame (drawn partly from the renderer's frame cache)
    // has the pixels of its draw list drawn by a fresh renderer.
    bool MatchesFreshDraw() const {
        platform::OffscreenFrame fresh;
        if (platform::DrawListRenderer* drawer = fresh.Drawer()) {
            drawer->Fonts().SetAssetsRoot(Assets());
        }
        fresh.Render(list_);
        return fresh.Png() == frame_.Png();
    }
    // With QIPAN_BENCH_SHOTS set to a folder, the last drawn frame is saved
    // there as NAME.png, to look at the scene a figure was taken on.
    void SaveShot(const std::string& name) const {
        if (const char* folder = std::getenv("QIPAN_BENCH_SHOTS")) {
            frame_.SavePng(std::filesystem::path(folder) / (name + ".png"));
        }
    }

    HeadlessApp& App() { return app_; }
    // The main thread's CPU time of the application's first frame's update
    // (start-up and the first screen's opening), without its draw.
    double StartCpuMs() const { return startCpuMs_; }

private:
    // Repeatable engine choices.
    static AppOptions Options(bool chooseGame, bool editor) {
        AppOptions options;
        options.seed = 1;
        options.chooseGame = chooseGame;
        options.editor = editor;
        return options;
    }

    bool emptied_ = EmptyDataFolder();  // before the application starts
    std::ostringstream out_;
    HeadlessApp app_;
    ScenarioRunner runner_;
    platform::OffscreenFrame frame_;
    platform::DrawList list_;
    double startCpuMs_ = 0.0;
};

// The application's start as the first-frame benchmarks take it: empty when
// it started and shows the game's menu (the Chinese chess menu it opens on,
// or the Gomoku menu tapped from the start screen), else the failure.
inline std::string StartOnMenu(GameScreen& screen, bool gomoku) {
    std::string failure = screen.StartError();
    if (failure.empty() && gomoku) {
        failure = screen.Play("tap StartUI/Grid/Gmoke\nexpect-showing MenuUI\n");
    }
    return failure;
}

// Frames shown after an opening tap: the screens' entrance animations end
// within this half second.
constexpr int kOpeningFrames = 30;

// The longest frame, and its parts, from a screen-opening tap over `frames`
// frames; one figure per opening, reported as the median.
struct OpeningFigures {
    std::vector<double> frameMs;
    std::vector<double> updateMs;
    std::vector<double> drawMs;

    void Open(GameScreen& screen, std::string_view tap, int frames) {
        double longest = -1.0;
        double update = 0.0;
        double draw = 0.0;
        for (int frame = 0; frame < frames; ++frame) {
            double u = 0.0;
            double d = 0.0;
            screen.TimedFrame(frame == 0 ? tap : std::string_view(), u, d);
            if (u + d > longest) {
                longest = u + d;
                update = u;
                draw = d;
            }
        }
        frameMs.push_back(longest);
        updateMs.push_back(update);
        drawMs.push_back(draw);
    }
    void Report(benchmark::State& state, const std::string& name) const {
        state.counters[name + "_max_cpu_ms"] = Percentile(frameMs, 50);
        state.counters[name + "_update_ms"] = Percentile(updateMs, 50);
        state.counters[name + "_draw_ms"] = Percentile(drawMs, 50);
    }
};

// Each benchmark's application. As the program does after its run, the
// screen singletons are emptied once it has gone, so the next benchmark's
// application starts afresh.
struct ScreenHolder {
    std::unique_ptr<GameScreen> screen;
    ~ScreenHolder() {
        screen.reset();
        UIManager::ReleaseInstance();
        HintManager::ReleaseInstance();
        // Timers the screens left (a destroyed screen's release) go with them.
        Scheduler::Instance().Clear();
    }
};

}  // namespace qipan::bench
