// qipan-puzzles: makes the puzzle layouts of both games.
//
//   qipan-puzzles gomoku  --out assets/Levels   [--games N] [--jobs J] [--seed S]
//   qipan-puzzles xiangqi --out assets/CnLevels [--jobs J] [--seed S]
//
// Gomoku layouts are mined from the engine's self-play (GomokuMiner);
// chapter 1 holds wins by fours, chapters 2 and 3 wins that need threes,
// each chapter ordered by the length of the win and the work of its proof.
// Chinese chess layouts are composed (XiangqiComposer): chapter 1 mates in
// 1 to 3, chapter 2 in 3 and 4, chapter 3 in 4 and 5, all by checks with a
// single key move.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "GomokuMiner.h"
#include "LayoutJson.h"
#include "XiangqiComposer.h"

namespace qipan::puzzles {
namespace {

constexpr int kChapters = 3;
constexpr int kLevels = 20;

// `count` entries spread evenly over `list` (all of it when it is short).
template <class T>
std::vector<T> Spread(const std::vector<T>& list, int count) {
    std::vector<T> picked;
    const int n = static_cast<int>(list.size());
    if (n <= count) {
        return list;
    }
    for (int i = 0; i < count; ++i) {
        picked.push_back(
            list[static_cast<std::size_t>(count == 1 ? 0 : i * (n - 1) / (count - 1))]);
    }
    return picked;
}

// The wanted length of each level's win (the player's moves), by chapter:
// wins by fours in chapter 1, wins with threes in chapters 2 and 3.
const int kGomokuTargets[kChapters][kLevels] = {
    {2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 7, 8},
    {3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 7},
    {6, 7, 7, 7, 7, 8, 8, 8, 8, 8, 9, 9, 9, 9, 9, 10, 10, 10, 11, 12}};

// Takes out of `pool` the candidate nearest in length to `target` (longer
// ones first on ties), the one with the fewest stones among those (a clear
// board reads best), then the easiest to prove.
bool TakeNearest(std::vector<GomokuCandidate>& pool, int target, GomokuCandidate& out) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(pool.size()); ++i) {
        const auto& c = pool[static_cast<std::size_t>(i)];
        if (best < 0) {
            best = i;
            continue;
        }
        const auto& b = pool[static_cast<std::size_t>(best)];
        const int dc = std::abs(c.moves - target) * 2 + (c.moves < target ? 1 : 0);
        const int db = std::abs(b.moves - target) * 2 + (b.moves < target ? 1 : 0);
        const auto cs = c.stones.size();
        const auto bs = b.stones.size();
        if (dc < db || (dc == db && (cs < bs || (cs == bs && c.proofNodes < b.proofNodes)))) {
            best = i;
        }
    }
    if (best < 0) {
        return false;
    }
    out = pool[static_cast<std::size_t>(best)];
    pool.erase(pool.begin() + best);
    return true;
}

int WriteGomoku(const std::string& out, const GomokuMiner::Options& options) {
    std::vector<GomokuCandidate> all = GomokuMiner::Mine(options);
    std::vector<GomokuCandidate> fours;
    std::vector<GomokuCandidate> threes;
    for (auto& c : all) {
        (c.byFours ? fours : threes).push_back(c);
    }
    std::printf("candidates: %zu by fours, %zu with threes\n", fours.size(), threes.size());
    std::vector<std::vector<GomokuCandidate>> chapters(kChapters);
    for (int c = 0; c < kChapters; ++c) {
        std::vector<GomokuCandidate>& pool = c == 0 ? fours : threes;
        for (int level = 0; level < kLevels; ++level) {
            GomokuCandidate picked;
            if (TakeNearest(pool, kGomokuTargets[c][level], picked)) {
                chapters[static_cast<std::size_t>(c)].push_back(std::move(picked));
            }
        }
        // Within a chapter the levels grow longer, then harder to prove.
        std::stable_sort(chapters[static_cast<std::size_t>(c)].begin(),
                         chapters[static_cast<std::size_t>(c)].end(),
                         [](const GomokuCandidate& a, const GomokuCandidate& b) {
                             return a.moves != b.moves ? a.moves < b.moves
                                                       : a.proofNodes < b.proofNodes;
                         });
    }
    int written = 0;
    for (int c = 0; c < kChapters; ++c) {
        std::printf("chapter %d: %zu levels, moves", c + 1, chapters[c].size());
        for (std::size_t i = 0; i < chapters[c].size(); ++i) {
            const GomokuCandidate& p = chapters[c][i];
            GomokuLayout layout;
            layout.id = static_cast<unsigned>((c + 1) * 10000 + static_cast<int>(i) + 1);
            layout.step = p.moves;
            layout.time = 30 + 15 * p.moves;
            layout.aiLevel = static_cast<unsigned>(3 + 2 * c);
            layout.playerType = p.stones.size() % 2 == 0 ? 1 : 2;
            layout.stones = p.stones;
            layout.lineRuleOff = p.lineRuleOff;
            layout.lineRuleOn = p.lineRuleOn;
            written += LayoutJson::Write(out, layout.id, LayoutJson::Gomoku(layout)) ? 1 : 0;
            std::printf(" %d", p.moves);
        }
        std::printf("\n");
    }
    std::printf("%d Gomoku layouts written to %s\n", written, out.c_str());
    return written == kChapters * kLevels ? 0 : 1;
}

BoardPoint ViewPoint(qipan::xiangqi::Square sq, qipan::xiangqi::Side player) {
    const qipan::xiangqi::Square view =
        player == qipan::xiangqi::Black ? qipan::xiangqi::FlipSquare(sq) : sq;
    return {qipan::xiangqi::ColumnOf(view), qipan::xiangqi::RowOf(view)};
}

int WriteXiangqi(const std::string& out, XiangqiComposer::Options options) {
    // Per chapter: which mate lengths, how many of each.
    const std::vector<std::vector<std::pair<int, int>>> plan = {
        {{1, 7}, {2, 7}, {3, 6}}, {{3, 6}, {4, 14}}, {{4, 8}, {5, 12}}};
    options.wanted.assign(6, 0);
    for (const auto& chapter : plan) {
        for (const auto& [moves, count] : chapter) {
            options.wanted[static_cast<std::size_t>(moves)] += count;
        }
    }
    auto found = XiangqiComposer::Compose(options);
    for (auto& list : found) {
        std::sort(list.begin(), list.end(),
                  [](const auto& a, const auto& b) { return a.nodes < b.nodes; });
    }
    std::vector<std::size_t> used(found.size(), 0);
    int written = 0;
    for (int c = 0; c < kChapters; ++c) {
        int level = 0;
        std::printf("chapter %d: mates in", c + 1);
        for (const auto& [moves, count] : plan[static_cast<std::size_t>(c)]) {
            auto& list = found[static_cast<std::size_t>(moves)];
            for (int k = 0; k < count && used[static_cast<std::size_t>(moves)] < list.size(); ++k) {
                const XiangqiCandidate& p = list[used[static_cast<std::size_t>(moves)]++];
                ++level;
                CnChessLayout layout;
                layout.id = static_cast<unsigned>((c + 1) * 10000 + level);
                layout.aiLevel = static_cast<unsigned>(2 + 2 * c + (level > kLevels / 2 ? 1 : 0));
                layout.fen = p.fen;
                layout.playerType = p.attacker == qipan::xiangqi::Red ? 1 : 2;
                for (const qipan::xiangqi::Move m : p.line) {
                    layout.tips.push_back(ViewPoint(qipan::xiangqi::MoveFrom(m), p.attacker));
                    layout.tips.push_back(ViewPoint(qipan::xiangqi::MoveTo(m), p.attacker));
                }
                written += LayoutJson::Write(out, layout.id, LayoutJson::CnChess(layout)) ? 1 : 0;
                std::printf(" %d", moves);
            }
        }
        std::printf("\n");
    }
    std::printf("%d Chinese chess layouts written to %s\n", written, out.c_str());
    return written == kChapters * kLevels ? 0 : 1;
}

}  // namespace
}  // namespace qipan::puzzles

int main(int argc, char** argv) {
    using namespace qipan::puzzles;
    CLI::App app{"Makes the puzzle layouts of Gomoku and Chinese chess"};
    app.require_subcommand(1);

    std::string gomokuOut = "assets/Levels";
    GomokuMiner::Options gomoku;
    CLI::App* g = app.add_subcommand("gomoku", "mine Gomoku forced wins from self-play");
    g->add_option("--out", gomokuOut, "folder of the layouts");
    g->add_option("--games", gomoku.games, "self-play games");
    g->add_option("--jobs", gomoku.jobs, "threads");
    g->add_option("--seed", gomoku.seed, "seed of the openings");
    g->add_option("--per-game", gomoku.perGame, "candidates kept from one game at most");

    std::string xiangqiOut = "assets/CnLevels";
    XiangqiComposer::Options xiangqi;
    CLI::App* x = app.add_subcommand("xiangqi", "compose Chinese chess mates by checks");
    x->add_option("--out", xiangqiOut, "folder of the layouts");
    x->add_option("--jobs", xiangqi.jobs, "threads");
    x->add_option("--seed", xiangqi.seed, "seed of the positions");

    CLI11_PARSE(app, argc, argv);
    if (g->parsed()) {
        return WriteGomoku(gomokuOut, gomoku);
    }
    return WriteXiangqi(xiangqiOut, xiangqi);
}
