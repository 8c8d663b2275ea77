// The whole application on the game screen, headless: the roots CreateApp
// makes on the build's assets, the screens reached by tapping through the
// menus as a player does, and every frame as the windowed program runs it:
// events, the scene's update and layout, then the scene walked into a draw
// list and drawn by SDL's software renderer at 720 x 1280.
//
//   - CPU time per frame with a full board: Gomoku with 224 stones (the
//     225th would fill the board and end the game in a draw) and the newest
//     stone's marker; Chinese chess with all 32 pieces after two quiet moves,
//     the last-move markers, and a piece lifted with its shadow and the
//     markers of its moves.
//   - The longest main-thread frame (wall and CPU time) while the tip's
//     level-8 search runs on a worker, both games: frames paced at 60 per
//     second, never waiting for the search.
//   - The first frames of a screen opened for the first time (ModelAIUI
//     tapped from the menu, then GameUI from its start button), both games,
//     each run on a fresh application: the longest frame's CPU time, split
//     into the application's update and the draw.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "ScreenBenchApp.h"
#include "app/Main.h"
#include "app/frame/Loom.h"
#include "app/frame/Scheduler.h"
#include "automation/HeadlessApp.h"
#include "automation/ScenarioRunner.h"
#include "automation/ScenarioScript.h"
#include "board/BlockTile.h"
#include "board/ChessOperateManager.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "game/GameLogic.h"
#include "platform/core/Transform.h"
#include "platform/log/Logger.h"
#include "platform/render/DrawList.h"
#include "platform/render/SceneDrawList.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/OffscreenFrame.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/system/DataFolder.h"
#include "screens/HintManager.h"
#include "screens/UIManager.h"

namespace qipan {
namespace {

using bench::Assets;
using bench::Clock;
using bench::GameScreen;
using bench::InvoluntarySwitches;
using bench::kOpeningFrames;
using bench::OpeningFigures;
using bench::Percentile;
using bench::ScreenHolder;
using bench::StartOnce;
using bench::StartOnMenu;
using bench::ThreadCpuMs;

// Stones or pieces on the board (forbidden-point markers not counted).
int PiecesOnBoard() {
    int count = 0;
    for (const auto& ref : GameDrawManager::Instance()->mapList) {
        const LevelTile* cell = ref.Get();
        const BlockTile* piece = cell != nullptr ? cell->mBlockTile.Get() : nullptr;
        if (piece != nullptr && piece->Info() != nullptr &&
            piece->Info()->type != ChessType::Forbiden) {
            ++count;
        }
    }
    return count;
}

// Two players from the start screen to 224 stones with no five anywhere:
// black where (x + 2y) mod 4 < 2 (no line holds more than two of a colour
// in a row), one black point left empty so the board is not full.
std::string FullGomokuScript() {
    std::string script = "tap StartUI/Grid/Gmoke\ntap MenuUI/Grid/Double\nexpect-showing GameUI\n";
    std::vector<std::pair<int, int>> black;
    std::vector<std::pair<int, int>> white;
    for (int y = 0; y < GameLogic::kGomokuSize; ++y) {
        for (int x = 0; x < GameLogic::kGomokuSize; ++x) {
            ((x + 2 * y) % 4 < 2 ? black : white).emplace_back(x, y);
        }
    }
    black.pop_back();
    auto stone = [&](std::pair<int, int> p) {
        script +=
            "tap-cell " + std::to_string(p.first) + " " + std::to_string(p.second) + "\nconfirm\n";
    };
    for (std::size_t i = 0; i < black.size(); ++i) {
        stone(black[i]);
        if (i < white.size()) {
            stone(white[i]);
        }
    }
    return script + "wait 2\nexpect-showing GameUI\nexpect-hidden GameOverUI\n";
}

// Two players from the Chinese chess menu: the red cannon and the black
// cannon to the centre file (no capture), then the red horse lifted.
constexpr std::string_view kFullCnChessScript =
    "expect-showing CCMenuUI\n"
    "tap CCMenuUI/Grid/Double\n"
    "expect-showing GameUI\n"
    "tap-cell 7 7\n"
    "tap-cell 4 7\n"
    "wait 0.7\n"
    "expect-cell 4 7 R_Pao\n"
    "tap-cell 1 2\n"
    "tap-cell 4 2\n"
    "wait 0.7\n"
    "expect-cell 4 2 B_Pao\n"
    "tap-cell 1 9\n"
    "wait 1\n";

void FullBoardFrames(benchmark::State& state, bool gomoku) {
    if (!StartOnce()) {
        state.SkipWithError("SDL did not start");
        return;
    }
    ScreenHolder holder{std::make_unique<GameScreen>(gomoku)};
    GameScreen& screen = *holder.screen;
    std::string failure = screen.StartError();
    if (failure.empty()) {
        failure = screen.Play(gomoku ? FullGomokuScript() : std::string(kFullCnChessScript));
    }
    if (!failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    const int pieces = PiecesOnBoard();
    if (pieces != (gomoku ? 224 : 32)) {
        state.SkipWithError(("the board holds " + std::to_string(pieces)).c_str());
        return;
    }
    screen.Frame();  // textures decoded, texts laid out
    screen.SaveShot(gomoku ? "gomoku-full-board" : "cnchess-full-board");
    std::vector<double> cpu;
    for (auto _ : state) {
        const double t0 = ThreadCpuMs();
        screen.Frame();
        cpu.push_back(ThreadCpuMs() - t0);
    }
    if (!screen.MatchesFreshDraw()) {
        state.SkipWithError("the frame differs from the same list drawn afresh");
        return;
    }
    state.counters["median_cpu_ms"] = Percentile(cpu, 50);
    state.counters["p90_cpu_ms"] = Percentile(cpu, 90);
    state.counters["max_cpu_ms"] = Percentile(cpu, 100);
    state.counters["pieces"] = pieces;
    state.counters["items"] = static_cast<double>(screen.Items());
}

void BM_GameScreenFrameGomokuFullBoard(benchmark::State& state) {
    FullBoardFrames(state, true);
}
BENCHMARK(BM_GameScreenFrameGomokuFullBoard)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_GameScreenFrameCnChessFullBoard(benchmark::State& state) {
    FullBoardFrames(state, false);
}
BENCHMARK(BM_GameScreenFrameCnChessFullBoard)->Unit(benchmark::kMillisecond)->Iterations(600);

// The main thread's frames, paced at 60 per second.
struct FrameFigures {
    double maxMs = 0.0;     // wall time, waits and preemption included
    double cpuMaxMs = 0.0;  // the main thread's own work
    // Frames the system took the processor away from (a loaded machine), and
    // the longest frame among the others.
    int preempted = 0;
    double unpreemptedMaxMs = 0.0;
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
    double searchMs = 0.0;
    int searches = 0;

    void Time(const std::function<void()>& frame) {
        const auto t0 = Clock::now();
        const double cpu0 = ThreadCpuMs();
        const long switches0 = InvoluntarySwitches();
        frame();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        const double cpu = ThreadCpuMs() - cpu0;
        maxMs = std::max(maxMs, ms);
        cpuMaxMs = std::max(cpuMaxMs, cpu);
        wallMs.push_back(ms);
        cpuMs.push_back(cpu);
        if (InvoluntarySwitches() == switches0) {
            unpreemptedMaxMs = std::max(unpreemptedMaxMs, ms);
        } else {
            ++preempted;
        }
        std::this_thread::sleep_until(t0 + std::chrono::microseconds(16667));
    }
    void Report(benchmark::State& state) const {
        state.counters["max_frame_ms"] = maxMs;
        state.counters["p99_frame_ms"] = Percentile(wallMs, 99);
        state.counters["max_frame_cpu_ms"] = cpuMaxMs;
        state.counters["median_frame_cpu_ms"] = Percentile(cpuMs, 50);
        state.counters["max_unpreempted_frame_ms"] = unpreemptedMaxMs;
        state.counters["preempted_frames"] = preempted;
        state.counters["frames"] = static_cast<double>(wallMs.size());
        state.counters["search_ms"] = searches > 0 ? searchMs / searches : 0.0;
    }
};

// The tip tapped (its frame starts the search), then frames until the
// search has come back.
void TipSearch(GameScreen& screen, FrameFigures& figures) {
    const auto begin = Clock::now();
    figures.Time([&] { screen.TapFrame("GameUI/CenterSize/Bottom/Tip"); });
    while (GameLogic::Instance()->SearchRunning()) {
        figures.Time([&] { screen.Frame(); });
    }
    figures.searchMs += std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    ++figures.searches;
}

// The Gomoku hint's stone, placed and confirmed as a player would.
std::string PlaceHintedStone(GameScreen& screen) {
    ChessOperateManager* input = ChessOperateManager::Instance();
    platform::Object* marker = nullptr;
    for (int frame = 0; frame < 600; ++frame) {
        marker = input->TipPos.Get();
        if (marker != nullptr && marker->ActiveInHierarchy()) {
            break;
        }
        screen.Frame();
    }
    if (marker == nullptr || !marker->ActiveInHierarchy()) {
        return "no hint was shown";
    }
    const LevelTile* best = ScenarioRunner::CellNearest(marker->GetTransform().Position());
    if (best == nullptr) {
        return "no cell under the hint";
    }
    const platform::Vector2Int p = best->mMapData.IndexPos;
    return screen.Play("tap-cell " + std::to_string(p.x) + " " + std::to_string(p.y) +
                       "\nconfirm\n");
}

// Frames until the next side may move (the hint's move animated).
void UntilNextTurn(GameScreen& screen, ChessType mover) {
    GameLogic* logic = GameLogic::Instance();
    for (int frame = 0; frame < 600; ++frame) {
        const GameStage stage = logic->GameState();
        if (UIManager::Instance().IsTheUIShowing("GameOverUI") ||
            (logic->CurChessTurn() != mover && !logic->SearchRunning() &&
             (stage == GameStage::Start || stage == GameStage::During))) {
            return;
        }
        screen.Frame();
    }
}

constexpr int kSearchedPlies = 8;

void FramesDuringSearch(benchmark::State& state, bool gomoku) {
    if (!StartOnce()) {
        state.SkipWithError("SDL did not start");
        return;
    }
    FrameFigures figures;
    for (auto _ : state) {
        ScreenHolder holder{std::make_unique<GameScreen>(gomoku)};
        GameScreen& screen = *holder.screen;
        // Two players: the tip searches at strength 8.
        std::string failure = screen.StartError();
        if (failure.empty()) {
            failure =
                screen.Play(gomoku ? "tap StartUI/Grid/Gmoke\ntap MenuUI/Grid/Double\n"
                                     "expect-showing GameUI\nwait 1\n"
                                   : "tap CCMenuUI/Grid/Double\nexpect-showing GameUI\nwait 1\n");
        }
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        // The screen as the player has seen it for a while: textures
        // decoded, texts drawn.
        for (int frame = 0; frame < 30; ++frame) {
            screen.Frame();
        }
        for (int ply = 0; ply < kSearchedPlies; ++ply) {
            if (UIManager::Instance().IsTheUIShowing("GameOverUI")) {
                break;
            }
            const ChessType mover = GameLogic::Instance()->CurChessTurn();
            TipSearch(screen, figures);
            if (gomoku) {
                const std::string placed = PlaceHintedStone(screen);
                if (!placed.empty()) {
                    state.SkipWithError(placed.c_str());
                    return;
                }
            }
            UntilNextTurn(screen, mover);
        }
    }
    figures.Report(state);
}

void BM_GameScreenLongestFrameDuringGomokuLevel8Search(benchmark::State& state) {
    FramesDuringSearch(state, true);
}
BENCHMARK(BM_GameScreenLongestFrameDuringGomokuLevel8Search)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

void BM_GameScreenLongestFrameDuringCnChessLevel8Search(benchmark::State& state) {
    FramesDuringSearch(state, false);
}
BENCHMARK(BM_GameScreenLongestFrameDuringCnChessLevel8Search)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

void FirstFramesOfComputerGame(benchmark::State& state, bool gomoku) {
    if (!StartOnce()) {
        state.SkipWithError("SDL did not start");
        return;
    }
    OpeningFigures modelAi;
    OpeningFigures game;
    for (auto _ : state) {
        ScreenHolder holder{std::make_unique<GameScreen>(gomoku)};
        GameScreen& screen = *holder.screen;
        const std::string failure = StartOnMenu(screen, gomoku);
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        // The menu as the player has seen it for a while.
        for (int frame = 0; frame < kOpeningFrames; ++frame) {
            screen.Frame();
        }
        modelAi.Open(screen, gomoku ? "MenuUI/Grid/AI" : "CCMenuUI/Grid/AI", kOpeningFrames);
        game.Open(screen, "ModelAIUI/CenterSize/startGame", kOpeningFrames);
        if (!UIManager::Instance().IsTheUIShowing("GameUI")) {
            state.SkipWithError("the game screen did not open");
            return;
        }
        screen.SaveShot(gomoku ? "gomoku-computer-game-opened" : "cnchess-computer-game-opened");
    }
    modelAi.Report(state, "ModelAIUI");
    game.Report(state, "GameUI");
}

void BM_FirstFramesOfGomokuComputerGame(benchmark::State& state) {
    FirstFramesOfComputerGame(state, true);
}
BENCHMARK(BM_FirstFramesOfGomokuComputerGame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FirstFramesOfCnChessComputerGame(benchmark::State& state) {
    FirstFramesOfComputerGame(state, false);
}
BENCHMARK(BM_FirstFramesOfCnChessComputerGame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace qipan
