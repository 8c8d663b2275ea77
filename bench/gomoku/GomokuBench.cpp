// Engine speed: alpha-beta nodes per second on one core, and the time to
// solve a suite of VCF positions (median and worst reported as counters).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "VcfSuite.h"
#include "gomoku/core/Board.h"
#include "gomoku/core/Engine.h"
#include "gomoku/core/ThreatSearch.h"

namespace qipan::gomoku {
namespace {

// Middle-game positions from ordinary openings.
const std::vector<std::vector<std::pair<int, int>>> kPositions = {
    {{7, 7}, {8, 8}, {8, 6}, {6, 8}, {9, 7}, {7, 9}},
    {{7, 7}, {7, 8}, {8, 7}, {6, 7}, {9, 8}, {8, 9}, {6, 6}, {10, 9}},
    {{7, 7}, {8, 6}, {6, 8}, {8, 8}, {8, 7}, {6, 7}, {9, 6}, {5, 9}, {7, 6}, {7, 5}},
    {{7, 7}, {6, 6}, {8, 6}, {6, 8}, {6, 7}, {8, 8}, {5, 6}, {9, 8}},
};

// Times one search per iteration, with the position set up while the clock is paused. Clearing the
// hash keeps a search from reusing the results of an earlier one. With 8 iterations and 4
// positions, each position is searched twice.
void BM_AlphaBetaNodes(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    auto engine = std::make_unique<Engine>(16);
    engine->SetDeterministic(true);
    SearchLimits limits;
    limits.maxDepth = depth;
    limits.branching = 20;
    engine->SetLimitsOverride(limits);
    int64_t nodes = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine->Init();
        engine->ClearHash();
        for (const auto& [x, y] : kPositions[next++ % kPositions.size()]) {
            engine->Turn(x, y);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine->GetBest(true));
        nodes += engine->Searched();
    }
    state.counters["nodes"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
    // The rate divides by measured time, which leaves out the paused setup.
    state.counters["nodes_per_s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AlphaBetaNodes)->Arg(8)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_MakeUnmake(benchmark::State& state) {
    Board board;
    for (const auto& [x, y] : kPositions[2]) {
        board.Play(CellIndex(x, y));
    }
    // This cell is empty in the ten-stone position above. Each Play is paired with an Undo, so
    // every iteration starts from the same board, and one item is one such pair.
    const int cell = CellIndex(9, 9);
    for (auto _ : state) {
        board.Play(cell);
        board.Undo();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MakeUnmake);

void BM_VcfSuite(benchmark::State& state) {
    // Static, so the costly generation happens once even if the benchmark function is called
    // again, and it stays outside the timed loop.
    static const std::vector<bench::SuitePosition> suite = bench::MakeVcfSuite(32, 11, 20241223);
    auto board = std::make_unique<Board>();
    auto search = std::make_unique<ThreatSearch>(*board);
    search->SetNodeLimits(2000000, 2000000);
    std::vector<double> times;
    int solved = 0;
    for (auto _ : state) {
        // Cleared on every pass, so the counters below describe the last pass only, not a sum over
        // all three.
        times.clear();
        solved = 0;
        for (const bench::SuitePosition& position : suite) {
            board->Reset();
            // The rule is set after the reset and before the moves are replayed, the same order in
            // which MakeVcfSuite built the position.
            board->SetRenju(position.renju);
            for (const auto& [x, y] : position.moves) {
                board->Play(CellIndex(x, y));
            }
            // A fresh solver each time: no cached results from earlier positions.
            search = std::make_unique<ThreatSearch>(*board);
            // Limits belong to the solver object, so the new one needs them again. They are four
            // times those used when the suite was generated.
            search->SetNodeLimits(2000000, 2000000);
            // This clock covers the Vcf call alone, while the benchmark's own time also includes
            // replaying the moves and building the solver.
            const auto start = std::chrono::steady_clock::now();
            const bool found = search->Vcf(30);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            solved += found ? 1 : 0;
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["positions"] = static_cast<double>(suite.size());
    state.counters["solved"] = solved;
    // With 32 sorted times this is index 16, the upper of the two middle values.
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["max_ms"] = times.back();
}
BENCHMARK(BM_VcfSuite)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace qipan::gomoku
