// The first frames of every screen the application opens, one game at a
// time, in the whole application headless: each frame as the windowed
// program runs it (events, update and layout, the draw list drawn by SDL's
// software renderer at 720 x 1280), paced at 60 frames a second so that the
// pictures the menus preload are decoded on the workers meanwhile as they
// are for a player.
//
// Each iteration starts the application afresh on the start screen, as a
// new player (on an emptied data folder), and walks one game's screens as a player does: the menu,
// the computer-level screen, a game against the computer, the hint, the leave question, a
// two-player game to its result, the records, the rules and a rule page,
// the settings, the rating prompt, the level list, a puzzle from its node
// and its star card, and the key help over that card (last: opened earlier,
// it changes what the later screens find drawn). Each opening is the tap
// (or key) that opens the screen (or the move that ends the game) and the
// frames after it until the screen has settled; its figure is the longest of
// those frames: the main thread's CPU time (update and draw), and its wall
// time. The level editor, which opens in place of the start screen, has a
// benchmark of its own.
//
// Counters per screen: <screen>_median_ms and <screen>_worst_ms (CPU) over
// the iterations, <screen>_worst_wall_ms. The first screen of an application
// (the start screen, the editor) also has <screen>_start_median_ms and
// <screen>_start_worst_ms: the update of the application's first frame, which
// starts the application and opens that screen (its draw is the first frame
// of the screen's figure). With QIPAN_BENCH_SHOTS set to a
// folder, the first frame of each opening (the frame of the opening tap)
// is saved there as <game>-<screen>.png, to see that it shows the whole
// screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ScreenBenchApp.h"
#include "board/ChessOperateManager.h"
#include "platform/events/KeyEvent.h"
#include "screens/UIManager.h"

namespace qipan {
namespace {

using bench::Clock;
using bench::GameScreen;
using bench::Percentile;
using bench::ScreenHolder;
using bench::StartOnce;
using bench::ThreadCpuMs;

// A tap path that stands for the confirm control of the Gomoku board (its
// path is looked up when the step runs).
constexpr const char* kConfirm = "<confirm>";
// A tap path that stands for the key that shows the key help (F1).
constexpr const char* kKeyHelp = "<f1>";
constexpr const char* kNode =
    "SmallLevelUI/Content/mask/Scroll View/Viewport/Content/10001/RTCenter/bg";

struct Step {
    std::string label;   // the counter's name
    std::string screen;  // showing once the frames have run
    std::string before;  // scenario lines played first (not timed)
    std::string tap;     // the opening tap
    int frames = 30;     // frames timed from the tap on
};

// The player looks at a screen for half a second before the next tap.
constexpr int kIdleFrames = 30;
// A game's result and the star card come up a while after the last move.
constexpr int kResultFrames = 150;

std::vector<Step> GomokuRoute() {
    return {
        {"MenuUI", "MenuUI", "", "StartUI/Grid/Gmoke"},
        {"ModelAIUI", "ModelAIUI", "", "MenuUI/Grid/AI"},
        {"GameUI_computer", "GameUI", "", "ModelAIUI/CenterSize/startGame"},
        {"HintUI", "HintUI", "tap-cell 7 7\nconfirm\nwait 0.8\n", "GameUI/TopBtn/Restart"},
        {"HintMessageBoxUI", "HintMessageBoxUI", "wait 3\n", "GameUI/TopBtn/Close"},
        {"GameOverUI", "GameOverUI",
         "tap HintMessageBoxUI/Root/Sure\ntap ModelAIUI/Grid/Double\n"
         "tap-cell 3 3\nconfirm\ntap-cell 3 4\nconfirm\ntap-cell 4 3\nconfirm\n"
         "tap-cell 4 4\nconfirm\ntap-cell 5 3\nconfirm\ntap-cell 5 4\nconfirm\n"
         "tap-cell 6 3\nconfirm\ntap-cell 6 4\nconfirm\ntap-cell 7 3\n",
         kConfirm, kResultFrames},
        {"RecordUI", "RecordUI",
         "wait 2\ntap GameOverUI/Root/Btn/AIModel/Sure\ntap GameUI/TopBtn/Close\nwait 1\n",
         "MenuUI/Top/Record"},
        {"RuleUI", "RuleUI", "tap RecordUI/Close\nwait 1\n", "MenuUI/Top/Rule"},
        {"RuleUI_page", "RuleUI", "",
         "RuleUI/RuleMenu/CenterSize/Scroll View/Viewport/RuleItemParent/RuleItem2/bg"},
        {"SettingUI", "SettingUI",
         "tap RuleUI/Content/CloseContent\ntap RuleUI/RuleMenu/Close\nwait 1\n", "MenuUI/Setting"},
        {"RateUI", "RateUI", "tap SettingUI/Close\nwait 1\n", "MenuUI/Bg/Rate"},
        {"SmallLevelUI", "SmallLevelUI", "tap RateUI/CenterSize/Btn/Cancel\nwait 1\n",
         "MenuUI/Grid/Level"},
        {"GameUI_puzzle", "GameUI", "", kNode},
        {"SettlementUI", "SettlementUI",
         "wait 2.5\ntap GameUI/CenterSize/Bottom/Tip\ntap-cell 7 7\nconfirm\nwait 4\n"
         "tap-cell 11 11\n",
         kConfirm, kResultFrames},
        {"KeyHelpUI", "KeyHelpUI", "", kKeyHelp},
    };
}

std::vector<Step> CnChessRoute() {
    return {
        {"CCMenuUI", "CCMenuUI", "", "StartUI/Grid/CnChess"},
        {"ModelAIUI", "ModelAIUI", "", "CCMenuUI/Grid/AI"},
        {"GameUI_computer", "GameUI", "", "ModelAIUI/CenterSize/startGame"},
        {"HintMessageBoxUI", "HintMessageBoxUI", "tap-cell 7 7\ntap-cell 4 7\nwait 3\n",
         "GameUI/TopBtn/Close"},
        {"RecordUI", "RecordUI",
         "tap HintMessageBoxUI/Root/Sure\ntap ModelAIUI/Grid/Close\nwait 1\n",
         "CCMenuUI/Top/Record"},
        {"RuleUI", "RuleUI", "tap RecordUI/Close\nwait 1\n", "CCMenuUI/Top/Rule"},
        {"RuleUI_page", "RuleUI", "",
         "RuleUI/RuleMenu/CenterSize/Scroll View/Viewport/RuleItemParent/RuleItem5/bg"},
        {"SettingUI", "SettingUI",
         "tap RuleUI/Content/CloseContent\ntap RuleUI/RuleMenu/Close\nwait 1\n",
         "CCMenuUI/Setting"},
        {"RateUI", "RateUI", "tap SettingUI/Close\nwait 1\n", "CCMenuUI/Bg/Rate"},
        {"SmallLevelUI", "SmallLevelUI", "tap RateUI/CenterSize/Btn/Cancel\nwait 1\n",
         "CCMenuUI/Grid/Level"},
        {"GameUI_puzzle", "GameUI", "", kNode},
        {"SettlementUI", "SettlementUI", "wait 2.5\n", "GameUI/CenterSize/Bottom/Tip",
         kResultFrames},
        {"KeyHelpUI", "KeyHelpUI", "", kKeyHelp},
    };
}

// The longest frames of each screen's openings, one per iteration.
struct Figures {
    std::vector<std::string> order;
    std::map<std::string, std::vector<double>> cpu;
    std::map<std::string, std::vector<double>> wall;
    std::map<std::string, std::vector<double>> start;

    void Add(const std::string& label, double cpuMs, double wallMs) {
        if (cpu.count(label) == 0) {
            order.push_back(label);
        }
        cpu[label].push_back(cpuMs);
        wall[label].push_back(wallMs);
    }
    void AddStart(const std::string& label, double cpuMs) { start[label].push_back(cpuMs); }
    void Report(benchmark::State& state) const {
        for (const std::string& label : order) {
            state.counters[label + "_median_ms"] = Percentile(cpu.at(label), 50);
            state.counters[label + "_worst_ms"] = Percentile(cpu.at(label), 100);
            state.counters[label + "_worst_wall_ms"] = Percentile(wall.at(label), 100);
        }
        for (const auto& [label, values] : start) {
            state.counters[label + "_start_median_ms"] = Percentile(values, 50);
            state.counters[label + "_start_worst_ms"] = Percentile(values, 100);
        }
    }
};

// Frames paced at 60 a second: each starts a frame's time after the last.
class Pacer {
public:
    void Wait() {
        std::this_thread::sleep_until(next_);
        next_ = std::max(next_, Clock::now()) + std::chrono::microseconds(16667);
    }

private:
    Clock::time_point next_ = Clock::now();
};

// The opening tap (or the key help's key, for kKeyHelp) and the frames after
// it; the longest frame's CPU and wall time.
void TimeOpening(GameScreen& screen, Pacer& pacer, const std::string& tap, int frames,
                 double& cpuMs, double& wallMs, const std::string& shot) {
    const bool key = tap == kKeyHelp;
    cpuMs = 0.0;
    wallMs = 0.0;
    for (int frame = 0; frame < frames; ++frame) {
        pacer.Wait();
        const auto start = Clock::now();
        const double cpu0 = ThreadCpuMs();
        double update = 0.0;
        double draw = 0.0;
        const bool opening = frame == 0;
        screen.TimedFrame(opening && !key ? std::string_view(tap) : std::string_view(),
                          opening && key ? std::optional(platform::KeyCode::F1) : std::nullopt,
                          update, draw);
        cpuMs = std::max(cpuMs, ThreadCpuMs() - cpu0);
        wallMs = std::max(wallMs,
                          std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (frame == 0) {
            screen.SaveShot(shot);
        }
    }
}

void FirstFrameOfEveryScreen(benchmark::State& state, bool gomoku) {
    if (!StartOnce()) {
        state.SkipWithError("SDL did not start");
        return;
    }
    const std::vector<Step> route = gomoku ? GomokuRoute() : CnChessRoute();
    const std::string game = gomoku ? "gomoku" : "cnchess";
    Figures figures;
    for (auto _ : state) {
        ScreenHolder holder{std::make_unique<GameScreen>(true)};
        GameScreen& screen = *holder.screen;
        std::string failure = screen.StartError();
        if (failure.empty()) {
            // A host with a store page, for the rating prompt.
            failure = screen.Play("host on\n");
        }
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        Pacer pacer;
        // The start screen: the application's first frames (the first
        // update, which starts the application, ran as it was made).
        double cpu = 0.0;
        double wall = 0.0;
        TimeOpening(screen, pacer, "", kIdleFrames, cpu, wall, game + "-StartUI");
        figures.Add("StartUI", cpu, wall);
        figures.AddStart("StartUI", screen.StartCpuMs());
        for (const Step& step : route) {
            failure = screen.Play(step.before);
            if (!failure.empty()) {
                state.SkipWithError((step.label + ": " + failure).c_str());
                return;
            }
            for (int frame = 0; frame < kIdleFrames; ++frame) {
                pacer.Wait();
                screen.Frame();
            }
            std::string tap = step.tap;
            if (tap == kConfirm) {
                const ChessOperateManager* input = ChessOperateManager::Instance();
                const platform::Object* sure = input != nullptr ? input->ObjSure.Get() : nullptr;
                if (sure == nullptr) {
                    state.SkipWithError((step.label + ": no confirm control").c_str());
                    return;
                }
                tap = sure->Path();
            }
            TimeOpening(screen, pacer, tap, step.frames, cpu, wall, game + "-" + step.label);
            if (!UIManager::Instance().IsTheUIShowing(step.screen)) {
                state.SkipWithError((step.label + ": " + step.screen + " is not showing").c_str());
                return;
            }
            figures.Add(step.label, cpu, wall);
        }
    }
    figures.Report(state);
}

void BM_FirstFrameOfEveryGomokuScreen(benchmark::State& state) {
    FirstFrameOfEveryScreen(state, true);
}
BENCHMARK(BM_FirstFrameOfEveryGomokuScreen)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

void BM_FirstFrameOfEveryCnChessScreen(benchmark::State& state) {
    FirstFrameOfEveryScreen(state, false);
}
BENCHMARK(BM_FirstFrameOfEveryCnChessScreen)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

// The level editor, opened in place of the start screen (--editor): the
// application's first frames, as for the start screen above.
void BM_FirstFrameOfEveryScreenOfTheLevelEditor(benchmark::State& state) {
    if (!StartOnce()) {
        state.SkipWithError("SDL did not start");
        return;
    }
    Figures figures;
    for (auto _ : state) {
        ScreenHolder holder{std::make_unique<GameScreen>(false, true)};
        GameScreen& screen = *holder.screen;
        if (const std::string failure = screen.StartError(); !failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        Pacer pacer;
        double cpu = 0.0;
        double wall = 0.0;
        TimeOpening(screen, pacer, "", kIdleFrames, cpu, wall, "gomoku-EditorLevelUI");
        if (!UIManager::Instance().IsTheUIShowing("EditorLevelUI")) {
            state.SkipWithError("EditorLevelUI is not showing");
            return;
        }
        figures.Add("EditorLevelUI", cpu, wall);
        figures.AddStart("EditorLevelUI", screen.StartCpuMs());
    }
    figures.Report(state);
}
BENCHMARK(BM_FirstFrameOfEveryScreenOfTheLevelEditor)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

}  // namespace
}  // namespace qipan
