// The puzzle screens in the whole application, headless, every frame drawn
// by SDL's software renderer at 720 x 1280 as the windowed program does:
//
//   - Dragging the level path of a full chapter (20 levels, all won): the
//     finger sweeps the path to its top and back in strokes, one pointer
//     event per frame. CPU time per frame (update and draw), median and
//     worst, and the level-node objects alive in the list meanwhile (the
//     recycling list keeps only the lines in view).
//   - The first frames of each puzzle screen opened for the first time:
//     the level list from the menu, the game screen from a level node, and
//     the star card from the winning stone. The longest frame's CPU time,
//     split into the application's update and the draw.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ScreenBenchApp.h"
#include "board/ChessOperateManager.h"
#include "platform/core/Object.h"
#include "platform/input/PointerEvent.h"
#include "screens/UIManager.h"

namespace qipan {
namespace {

using bench::GameScreen;
using bench::kOpeningFrames;
using bench::OpeningFigures;
using bench::Percentile;
using bench::ScreenHolder;
using bench::StartOnce;
using bench::StartOnMenu;
using bench::ThreadCpuMs;

constexpr std::string_view kContent = "SmallLevelUI/Content/mask/Scroll View/Viewport/Content";

// Every level of chapter 1 won with three stars.
std::string AllWonScript(bool gomoku) {
    std::string script;
    const std::string prefix = gomoku ? "Gomoku" : "CnChess";
    for (int level = 1; level <= 20; ++level) {
        script += "set-pref " + prefix + "_key_LevelData_" + std::to_string(10000 + level) + " 3\n";
    }
    return script;
}

// The node objects of the list: all of them, and those showing.
void CountNodes(std::size_t& all, std::size_t& live) {
    all = 0;
    live = 0;
    platform::Object* view = UIManager::Instance().GetView("SmallLevelUI");
    platform::Object* content =
        view != nullptr ? view->Find(kContent.substr(kContent.find('/') + 1)) : nullptr;
    if (content == nullptr) {
        return;
    }
    all = content->ChildCount();
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
        if (content->Child(i)->ActiveSelf()) {
            ++live;
        }
    }
}

void DragLevelPath(benchmark::State& state, bool gomoku) {
    if (!StartOnce()) {
        state.SkipWithError("SDL did not start");
        return;
    }
    ScreenHolder holder{std::make_unique<GameScreen>(gomoku)};
    GameScreen& screen = *holder.screen;
    std::string failure = screen.StartError();
    if (failure.empty()) {
        failure = screen.Play(std::string(gomoku ? "tap StartUI/Grid/Gmoke\n" : "") +
                              AllWonScript(gomoku) +
                              (gomoku ? "tap MenuUI/Grid/Level\n" : "tap CCMenuUI/Grid/Level\n") +
                              "expect-showing SmallLevelUI\nwait 1\n");
    }
    if (!failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    screen.Frame();
    std::vector<double> cpu;
    std::size_t mostAll = 0;
    std::size_t mostLive = 0;
    platform::PointerInput& pointers = screen.App().PointerEvents();
    const auto frame = [&](platform::PointerPhase phase, float y, bool pressed) {
        platform::PointerEvent event;
        event.phase = phase;
        event.x = 360.0F;
        event.y = y;
        event.pressed = pressed;
        const double t0 = ThreadCpuMs();
        pointers.Push(event);
        screen.Frame();
        cpu.push_back(ThreadCpuMs() - t0);
        std::size_t all = 0;
        std::size_t live = 0;
        CountNodes(all, live);
        mostAll = std::max(mostAll, all);
        mostLive = std::max(mostLive, live);
    };
    for (auto _ : state) {
        // Strokes of 600 units in 30 frames: eight up the path (the finger
        // moves down), eight back; each followed by a short coast.
        for (const float direction : {-1.0F, 1.0F}) {
            for (int stroke = 0; stroke < 8; ++stroke) {
                const float from = direction < 0.0F ? 950.0F : 350.0F;
                frame(platform::PointerPhase::Press, from, true);
                for (int step = 1; step <= 30; ++step) {
                    frame(platform::PointerPhase::Move, from + direction * 20.0F * step, true);
                }
                frame(platform::PointerPhase::Release, from + direction * 600.0F, false);
                for (int coast = 0; coast < 10; ++coast) {
                    const double t0 = ThreadCpuMs();
                    screen.Frame();
                    cpu.push_back(ThreadCpuMs() - t0);
                }
            }
        }
    }
    screen.SaveShot(gomoku ? "gomoku-level-path-dragged" : "cnchess-level-path-dragged");
    state.counters["median_cpu_ms"] = Percentile(cpu, 50);
    state.counters["p90_cpu_ms"] = Percentile(cpu, 90);
    state.counters["max_cpu_ms"] = Percentile(cpu, 100);
    state.counters["frames"] = static_cast<double>(cpu.size());
    state.counters["node_objects"] = static_cast<double>(mostAll);
    state.counters["live_nodes_max"] = static_cast<double>(mostLive);
}

void BM_LevelPathDragGomoku(benchmark::State& state) {
    DragLevelPath(state, true);
}
BENCHMARK(BM_LevelPathDragGomoku)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LevelPathDragCnChess(benchmark::State& state) {
    DragLevelPath(state, false);
}
BENCHMARK(BM_LevelPathDragCnChess)->Unit(benchmark::kMillisecond)->Iterations(1);

// The menu as the player has seen it for a while (its preloads decoding).
constexpr int kMenuFrames = 180;
// The star card comes up a second after the last move; its frames run on
// until it has settled.
constexpr int kCardFrames = 120;

void FirstFramesOfPuzzleScreens(benchmark::State& state, bool gomoku) {
    if (!StartOnce()) {
        state.SkipWithError("SDL did not start");
        return;
    }
    OpeningFigures list;
    OpeningFigures game;
    OpeningFigures card;
    const std::string node = std::string(kContent) + "/10001/RTCenter/bg";
    for (auto _ : state) {
        ScreenHolder holder{std::make_unique<GameScreen>(gomoku)};
        GameScreen& screen = *holder.screen;
        std::string failure = StartOnMenu(screen, gomoku);
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        for (int frame = 0; frame < kMenuFrames; ++frame) {
            screen.Frame();
        }
        list.Open(screen, gomoku ? "MenuUI/Grid/Level" : "CCMenuUI/Grid/Level", kOpeningFrames);
        game.Open(screen, node, kOpeningFrames);
        if (!UIManager::Instance().IsTheUIShowing("GameUI")) {
            state.SkipWithError("the game screen did not open");
            return;
        }
        // Level 1 up to its winning move: the prepared tip, then (Gomoku)
        // the first solution stone and the scripted reply.
        failure = screen.Play(gomoku ? "wait 2.5\ntap GameUI/CenterSize/Bottom/Tip\n"
                                       "tap-cell 7 7\nconfirm\nwait 4\ntap-cell 11 11\n"
                                     : "wait 2.5\n");
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        std::string win = "GameUI/CenterSize/Bottom/Tip";
        if (gomoku) {
            const ChessOperateManager* input = ChessOperateManager::Instance();
            const platform::Object* sure = input != nullptr ? input->ObjSure.Get() : nullptr;
            if (sure == nullptr) {
                state.SkipWithError("no confirm control");
                return;
            }
            win = sure->Path();
        }
        card.Open(screen, win, kCardFrames);
        if (!UIManager::Instance().IsTheUIShowing("SettlementUI")) {
            state.SkipWithError("the star card did not open");
            return;
        }
        screen.SaveShot(gomoku ? "gomoku-star-card" : "cnchess-star-card");
    }
    list.Report(state, "SmallLevelUI");
    game.Report(state, "GameUI");
    card.Report(state, "SettlementUI");
}

void BM_FirstFramesOfGomokuPuzzleScreens(benchmark::State& state) {
    FirstFramesOfPuzzleScreens(state, true);
}
BENCHMARK(BM_FirstFramesOfGomokuPuzzleScreens)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FirstFramesOfCnChessPuzzleScreens(benchmark::State& state) {
    FirstFramesOfPuzzleScreens(state, false);
}
BENCHMARK(BM_FirstFramesOfCnChessPuzzleScreens)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace qipan
