// The saved game's writes as a game makes them: one move (its row and the
// clocks, one committed transaction), a take-back of two moves, and reading
// a long game back at a start.
#include <benchmark/benchmark.h>

#include <string>

#include "common/ScratchFolder.h"
#include "data/SavedGameStore.h"

namespace {

using qipan::bench::ScratchFolder;

qipan::SavedGameHeader Gomoku() {
    qipan::SavedGameHeader header;
    header.type = qipan::GameType::Gomoku;
    header.mode = qipan::GameModel::AI;
    header.level = 3;
    return header;
}

void BM_CommittedMove(benchmark::State& state) {
    const ScratchFolder folder("move");
    qipan::SavedGameStore store(folder.Path() / qipan::SavedGameStore::kFileName);
    store.Begin(Gomoku());
    std::int32_t ply = 0;
    for (auto _ : state) {
        // A game of a full board, then the next one.
        if (ply == 225) {
            store.Begin(Gomoku());
            ply = 0;
        }
        ++ply;
        benchmark::DoNotOptimize(store.AddMove(qipan::GameType::Gomoku, ply, {ply % 15, ply / 15},
                                               {ply, ply / 2, ply / 2}));
    }
}
BENCHMARK(BM_CommittedMove)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TakeBackOfTwoMoves(benchmark::State& state) {
    const ScratchFolder folder("takeback");
    qipan::SavedGameStore store(folder.Path() / qipan::SavedGameStore::kFileName);
    store.Begin(Gomoku());
    for (std::int32_t ply = 1; ply <= 100; ++ply) {
        store.AddMove(qipan::GameType::Gomoku, ply, {ply % 15, ply / 15}, {});
    }
    for (auto _ : state) {
        store.KeepMoves(qipan::GameType::Gomoku, 98, {});
        state.PauseTiming();
        store.AddMove(qipan::GameType::Gomoku, 99, {9, 6}, {});
        store.AddMove(qipan::GameType::Gomoku, 100, {10, 6}, {});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TakeBackOfTwoMoves)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LoadAFullGame(benchmark::State& state) {
    const ScratchFolder folder("load");
    qipan::SavedGameStore store(folder.Path() / qipan::SavedGameStore::kFileName);
    store.Begin(Gomoku());
    for (std::int32_t ply = 1; ply <= 225; ++ply) {
        store.AddMove(qipan::GameType::Gomoku, ply, {(ply - 1) % 15, (ply - 1) / 15}, {});
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.Load(qipan::GameType::Gomoku));
    }
}
BENCHMARK(BM_LoadAFullGame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
