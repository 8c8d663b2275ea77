// The game flow on the real board and engines, headless, on a driven clock:
//   - a whole level-1 game of each kind, both sides by the engine (wall time);
//   - the main thread's longest frame step while a level-8 search runs on a
//     worker (the frame loop must never wait for the search).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

#include "app/frame/Loom.h"
#include "app/frame/MessageID.h"
#include "game/GameLogic.h"
#include "platform/log/Logger.h"
#include "support/PlayTable.h"

namespace qipan {
namespace {

using Clock = std::chrono::steady_clock;

void Quiet() {
    platform::Logger::Platform().SetDefaultSinkEnabled(false);
}

bool Over(const test::PlayTable& table) {
    return !table.messages.Of(MessageID::GAME_GAMEOVER).empty();
}

// Plies of one Gomoku game, each side through the engine's hint.
int PlayGomoku(test::PlayTable& table) {
    GameLogic* logic = table.Logic();
    logic->EnterGame(GameModel::Double, 0);
    logic->AI()->PluginSetLevel(1);
    table.messages.Clear();
    int plies = 0;
    while (!Over(table) && plies < 225) {
        platform::Object* hinted = nullptr;
        logic->TipChessByAI([&](platform::Object* cell) { hinted = cell; });
        if (!table.RunUntil([&] { return hinted != nullptr; }, 30.0)) {
            break;
        }
        logic->GameState(GameStage::During);
        logic->PutChess(hinted->GetComponent<LevelTile>()->mMapData.IndexPos);
        ++plies;
    }
    return plies;
}

int PlayCnChess(test::PlayTable& table) {
    GameLogic* logic = table.Logic();
    logic->EnterGame(GameModel::Double, 0);
    table.CnEngine()->PluginSetLevel(1);
    table.messages.Clear();
    int plies = 0;
    while (!Over(table) && plies < 1000) {
        const ChessType mover = logic->CurChessTurn();
        logic->TipCnChessByAI();
        if (!table.RunUntil(
                [&] {
                    return Over(table) || (logic->CurChessTurn() != mover &&
                                           logic->GameState() == GameStage::During);
                },
                30.0)) {
            break;
        }
        ++plies;
    }
    return plies;
}

void BM_GomokuLevel1Game(benchmark::State& state) {
    Quiet();
    test::PlayTable table;
    int plies = 0;
    for (auto _ : state) {
        plies += PlayGomoku(table);
    }
    state.counters["plies"] = benchmark::Counter(plies, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GomokuLevel1Game)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_CnChessLevel1Game(benchmark::State& state) {
    Quiet();
    test::PlayTable table{test::PlayTable::Options{.game = GameType::CnChess}};
    int plies = 0;
    for (auto _ : state) {
        plies += PlayCnChess(table);
    }
    state.counters["plies"] = benchmark::Counter(plies, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CnChessLevel1Game)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The main thread's frames while searches run: both sides of a two-player
// game through the engine's hint at strength 8, each hint a search on a
// worker. Frames are paced at 60 per second and never wait for the search;
// the longest frame step is what counts.
struct FrameFigures {
    double maxMs = 0.0;     // wall time, waits and preemption included
    double cpuMaxMs = 0.0;  // the main thread's own work
    // Frames the system took the processor away from (a loaded machine), and
    // the longest frame among the others: those waited for nothing but work.
    int preempted = 0;
    double unpreemptedMaxMs = 0.0;
    double searchMs = 0.0;
    int frames = 0;
    std::vector<double> frameMs;

    double Percentile99() {
        if (frameMs.empty()) {
            return 0.0;
        }
        std::sort(frameMs.begin(), frameMs.end());
        return frameMs[frameMs.size() * 99 / 100];
    }
    void Report(benchmark::State& state, int plies) {
        state.counters["max_frame_ms"] = maxMs;
        state.counters["p99_frame_ms"] = Percentile99();
        state.counters["max_frame_cpu_ms"] = cpuMaxMs;
        state.counters["max_unpreempted_frame_ms"] = unpreemptedMaxMs;
        state.counters["preempted_frames"] = preempted;
        state.counters["search_ms_per_ply"] = plies > 0 ? searchMs / plies : 0.0;
        state.counters["frames"] = frames;
    }
};

long InvoluntarySwitches() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nivcsw;
}

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// One hint's search: frames until it has come back.
void StepWhileSearching(test::PlayTable& table, FrameFigures& figures) {
    GameLogic* logic = table.Logic();
    const auto searchBegin = Clock::now();
    while (logic->SearchRunning()) {
        const auto t0 = Clock::now();
        const double cpu0 = ThreadCpuMs();
        const long switches0 = InvoluntarySwitches();
        table.Frame();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        figures.maxMs = std::max(figures.maxMs, ms);
        figures.cpuMaxMs = std::max(figures.cpuMaxMs, ThreadCpuMs() - cpu0);
        figures.frameMs.push_back(ms);
        if (InvoluntarySwitches() == switches0) {
            figures.unpreemptedMaxMs = std::max(figures.unpreemptedMaxMs, ms);
        } else {
            ++figures.preempted;
        }
        ++figures.frames;
        std::this_thread::sleep_until(t0 + std::chrono::microseconds(16667));
    }
    figures.searchMs +=
        std::chrono::duration<double, std::milli>(Clock::now() - searchBegin).count();
}

constexpr int kSearchedPlies = 8;

void BM_FrameStepDuringGomokuLevel8Search(benchmark::State& state) {
    Quiet();
    FrameFigures figures;
    for (auto _ : state) {
        test::PlayTable table;
        GameLogic* logic = table.Logic();
        logic->EnterGame(GameModel::Double, 0);  // the engine at strength 8
        for (int ply = 0; ply < kSearchedPlies && !Over(table); ++ply) {
            platform::Object* hinted = nullptr;
            logic->TipChessByAI([&](platform::Object* cell) { hinted = cell; });
            StepWhileSearching(table, figures);
            table.Frame();
            if (hinted == nullptr) {
                break;
            }
            logic->GameState(GameStage::During);
            logic->PutChess(hinted->GetComponent<LevelTile>()->mMapData.IndexPos);
        }
    }
    figures.Report(state, kSearchedPlies);
}
BENCHMARK(BM_FrameStepDuringGomokuLevel8Search)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

void BM_FrameStepDuringCnChessLevel8Search(benchmark::State& state) {
    Quiet();
    FrameFigures figures;
    for (auto _ : state) {
        test::PlayTable table{test::PlayTable::Options{.game = GameType::CnChess}};
        GameLogic* logic = table.Logic();
        logic->EnterGame(GameModel::Double, 0);  // the engine at strength 8
        for (int ply = 0; ply < kSearchedPlies && !Over(table); ++ply) {
            const ChessType mover = logic->CurChessTurn();
            logic->TipCnChessByAI();
            StepWhileSearching(table, figures);
            // The hint's move animates; then the other side searches.
            table.RunUntil(
                [&] {
                    return Over(table) || (logic->CurChessTurn() != mover &&
                                           logic->GameState() == GameStage::During);
                },
                5.0);
        }
    }
    figures.Report(state, kSearchedPlies);
}
BENCHMARK(BM_FrameStepDuringCnChessLevel8Search)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
}  // namespace qipan
