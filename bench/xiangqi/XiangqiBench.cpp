// Speed of the Chinese chess engine: perft, search nodes per second, time to
// depth 10, evaluation.
#include <benchmark/benchmark.h>

#include "xiangqi/core/Evaluator.h"
#include "xiangqi/core/Search.h"

namespace {

constexpr const char* kMiddleGame =
    "r1bakab1r/9/1cn3nc1/p1p1p1p1p/9/2P6/P3P1P1P/1CN3NC1/9/R1BAKAB1R w - - 0 1";

// Counts from the position a new Position holds, to the depth given as the argument. That one
// position serves each iteration, so the counts agree only if Perft leaves it as it found it.
void BM_PerftStart(benchmark::State& state) {
    qipan::xiangqi::Position pos;
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        nodes += pos.Perft(static_cast<int>(state.range(0)));
    }
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PerftStart)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

void SearchTo(benchmark::State& state, const char* fen) {
    qipan::xiangqi::Position pos;
    pos.SetFen(fen);
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        // A new searcher for each iteration, so that nothing an earlier search left in it shortens
        // the next. Making it is part of the time measured.
        qipan::xiangqi::Searcher searcher(16);
        qipan::xiangqi::SearchLimits limits;
        limits.depth = static_cast<int>(state.range(0));
        nodes += searcher.Search(pos, limits).nodes;
    }
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    // The total is divided by the iterations here, giving the nodes of one search, where the
    // counter above divides it by the time.
    state.counters["nodes"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
}

void BM_SearchStart(benchmark::State& state) {
    SearchTo(state, qipan::xiangqi::Position::kStartFen.data());
}
BENCHMARK(BM_SearchStart)->Arg(8)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_SearchMiddleGame(benchmark::State& state) {
    SearchTo(state, kMiddleGame);
}
BENCHMARK(BM_SearchMiddleGame)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_Evaluate(benchmark::State& state) {
    qipan::xiangqi::Position pos;
    pos.SetFen(kMiddleGame);
    qipan::xiangqi::Evaluator eval;
    for (auto _ : state) {
        // Nothing uses the score, so without DoNotOptimize the compiler could drop the call being
        // measured.
        benchmark::DoNotOptimize(eval.Evaluate(pos));
    }
}
BENCHMARK(BM_Evaluate);

}  // namespace
