// Time the computer takes for its reply at each strength, as the game asks
// for it (Engine::TurnByComputer, book included), from the start after the
// central cannon and from two middle-game positions, one per position and
// iteration; the figure per strength is the mean of the three.
#include <benchmark/benchmark.h>

#include <string_view>

#include "xiangqi/core/Engine.h"

namespace {

constexpr std::string_view kPositions[] = {
    "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR b - - 1 1",
    "r1bakab1r/9/1cn3nc1/p1p1p1p1p/9/2P6/P3P1P1P/1CN3NC1/9/R1BAKAB1R b - - 0 1",
    "2bakab2/9/2n1c1n2/p1p3p1p/4r4/2P6/P3P1P1P/2N1C1N2/4A4/2B1KAB1R b - - 0 1",
};

void LoadPosition(qipan::xiangqi::Engine& engine, std::string_view fen) {
    engine.Init();
    engine.SetLoadLevelState(0);
    for (char c : fen) {
        engine.LoadLevel(c);
    }
    engine.SetLoadLevelState(1);
    engine.Start(0);  // the player has red; black, the computer, is to move
}

void BM_ComputerReply(benchmark::State& state) {
    qipan::xiangqi::Engine engine;
    engine.SetLogSink({});
    engine.SetSeed(7);
    const int level = static_cast<int>(state.range(0));
    std::int64_t nodes = 0;
    for (auto _ : state) {
        for (std::string_view fen : kPositions) {
            state.PauseTiming();
            LoadPosition(engine, fen);
            engine.SetLevel(level);
            state.ResumeTiming();
            engine.TurnByComputer();
            nodes += engine.LastSearchNodes();
        }
    }
    state.SetItemsProcessed(state.iterations() * 3);
    state.counters["nodes/reply"] = benchmark::Counter(
        static_cast<double>(nodes) / (static_cast<double>(state.iterations()) * 3.0));
}
BENCHMARK(BM_ComputerReply)->DenseRange(1, 8)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
