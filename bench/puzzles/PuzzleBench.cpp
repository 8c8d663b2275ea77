// The cost of proving the shipped puzzle layouts: per Gomoku chapter both
// solution lines through GomokuProof, per Chinese chess chapter the mate by
// checks through XiangqiMate (the work the layout tests do).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GomokuProof.h"
#include "XiangqiMate.h"
#include "data/ChessMapLoader.h"
#include "xiangqi/core/Position.h"

namespace qipan {
namespace {

// A file that cannot be opened gives an empty string rather than an error here, so callers learn
// of a failure only from the parser's null result.
std::string ReadLayout(const char* folder, int chapter, int level) {
    const std::filesystem::path file = std::filesystem::path(QIPAN_BENCH_SOURCE_DIR) / "assets" /
                                       folder / std::to_string(chapter) /
                                       (std::to_string(level) + ".json");
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keeps the order of the points, which matters because each list is a line of moves.
std::vector<puzzles::GomokuPoint> Pairs(const std::vector<platform::Vector2Int>& points) {
    std::vector<puzzles::GomokuPoint> out;
    for (const auto& p : points) {
        out.emplace_back(p.x, p.y);
    }
    return out;
}

void GomokuChapterProof(benchmark::State& state) {
    const int chapter = static_cast<int>(state.range(0));
    std::vector<std::shared_ptr<const ChessMapData>> layouts;
    // All 20 layouts are read and parsed before the timed loop, so disk and parsing time stay out
    // of the figure. One level that fails to parse ends the whole chapter's run.
    for (int level = 1; level <= 20; ++level) {
        std::string error;
        layouts.push_back(ChessMapLoader::ParseGomoku(ReadLayout("Levels", chapter, level), error));
        if (layouts.back() == nullptr) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    puzzles::GomokuProof proof;
    std::int64_t nodes = 0;
    for (auto _ : state) {
        for (const auto& layout : layouts) {
            // Nodes() is read as a running total of the one proof object shared by every layout
            // and iteration, so the difference covers just this layout's two checks.
            const std::int64_t before = proof.Nodes();
            bool ok =
                proof.Check(Pairs(layout->ChessData), Pairs(layout->nForbindenClear), false).ok;
            // Check stands left of && so the second line is proved even when the first fails; the
            // other order would short-circuit and shrink the measured work.
            ok =
                proof.Check(Pairs(layout->ChessData), Pairs(layout->forbindenClear), true).ok && ok;
            benchmark::DoNotOptimize(ok);
            nodes += proof.Nodes() - before;
        }
    }
    // kAvgIterations divides the sum by the iteration count: 3 iterations of 1000 nodes add up to
    // 3000 and report 1000.
    state.counters["proof_nodes_per_chapter"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(GomokuChapterProof)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

void CnChessChapterProof(benchmark::State& state) {
    const int chapter = static_cast<int>(state.range(0));
    std::vector<std::shared_ptr<const CnChessMapData>> layouts;
    for (int level = 1; level <= 20; ++level) {
        std::string error;
        layouts.push_back(
            ChessMapLoader::ParseCnChess(ReadLayout("CnLevels", chapter, level), error));
        if (layouts.back() == nullptr) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    for (auto _ : state) {
        for (const auto& layout : layouts) {
            // Position and solver are built anew for each layout, so their set-up is part of the
            // measured time.
            qipan::xiangqi::Position pos;
            pos.SetFen(layout->chessFen);
            puzzles::XiangqiMate mate(pos);
            benchmark::DoNotOptimize(mate.Distance(5));
        }
    }
}
// Chapters 1, 2 and 3 run as separate benchmarks, each iteration covering 20 layouts.
BENCHMARK(CnChessChapterProof)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qipan
