/*
 * Plays seeded engine games on several threads and keeps the positions that are forced wins with
 * and without the renju rule. Each worker owns a GomokuProof and an Engine and draws game numbers
 * from a shared counter. Before each engine move it hands the stones so far to Evaluate, which
 * finds a line under each rule and has both proven. Shape then gives a hash by which equal
 * patterns are dropped. The result list and the set of hashes are shared, so both are touched
 * under the lock until the threads are joined.
 */
#include "GomokuMiner.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "gomoku/core/Engine.h"

namespace qipan::puzzles {

namespace {

constexpr int kVcfDepth = 12;
constexpr int kVctDepth = 6;
constexpr int kMaxGameStones = 120;

// Scrambles the bits so that chained calls in Shape depend on every cell and on their order. That
// is why the cells are sorted before hashing.
std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    x ^= x >> 33;
    return x;
}

}  // namespace

std::uint64_t GomokuMiner::Shape(const std::vector<GomokuPoint>& stones) {
    // The smallest hash over the eight symmetries of the stones with their
    // colours, after moving each image to the top left corner.
    std::uint64_t best = ~0ull;
    // The bits of sym choose the image: 1 mirrors x, 2 mirrors y, 4 swaps the axes. For sym 5 the
    // point (3, 5) becomes (11, 5) and then (5, 11).
    for (int sym = 0; sym < 8; ++sym) {
        std::vector<std::pair<int, int>> cells;
        int minX = 99;
        int minY = 99;
        std::vector<std::pair<int, int>> pts;
        for (const auto& [x, y] : stones) {
            int a = (sym & 1) ? 14 - x : x;
            int b = (sym & 2) ? 14 - y : y;
            if (sym & 4) {
                std::swap(a, b);
            }
            pts.emplace_back(a, b);
            minX = std::min(minX, a);
            minY = std::min(minY, b);
        }
        for (std::size_t i = 0; i < pts.size(); ++i) {
            // Colour follows from placement order, Black at even indices. It has to be read before
            // the sort, which loses that order.
            const int colour = static_cast<int>(i % 2);
            cells.emplace_back(((pts[i].second - minY) * 15 + (pts[i].first - minX)), colour);
        }
        std::sort(cells.begin(), cells.end());
        std::uint64_t h = 0x1234567ull;
        for (const auto& [cell, colour] : cells) {
            // Cell and colour share one number: a stone two columns and one row from the corner is
            // cell 17, giving 35 for Black and 36 for White.
            h = Mix(h ^ static_cast<std::uint64_t>(cell * 2 + colour + 1));
        }
        best = std::min(best, h);
    }
    return best;
}

// The cheap tests come first and the two full proofs last. `out` is written only once everything
// has passed, so a false result leaves it untouched.
bool GomokuMiner::Evaluate(GomokuProof& proof, const std::vector<GomokuPoint>& stones,
                           GomokuCandidate& out) {
    if (!proof.SetPosition(stones, false)) {
        return false;
    }
    gomoku::Board& board = proof.Position();
    const gomoku::Color side = board.SideToMove();
    if (board.FlagCount(gomoku::kFlagFive, side) > 0 ||
        board.FlagCount(gomoku::kFlagFive, gomoku::Opponent(side)) > 0) {
        return false;
    }
    bool offByFours = false;
    std::vector<GomokuPoint> off = proof.SolverLine(kVcfDepth, kVctDepth, offByFours);
    // An empty line means that the solver found nothing, and a single move is no puzzle, so at
    // least attack, reply, attack is asked for.
    if (off.size() < 3) {
        return false;
    }
    // Set up again because the rule changes which moves are legal, and the solver's caches still
    // belong to the other rule.
    proof.SetPosition(stones, true);
    bool onByFours = false;
    std::vector<GomokuPoint> on = proof.SolverLine(kVcfDepth, kVctDepth, onByFours);
    if (on.size() < 3 || offByFours != onByFours) {
        return false;
    }
    // The node counter is never reset, so the cost of the two proofs is taken as a difference.
    const std::int64_t before = proof.Nodes();
    if (!proof.Check(stones, off, false).ok || !proof.Check(stones, on, true).ok) {
        return false;
    }
    out.stones = stones;
    out.lineRuleOff = std::move(off);
    out.lineRuleOn = std::move(on);
    out.byFours = offByFours;
    // The attacker has the first and last move of a line: 7 entries hold 4 of its moves.
    out.moves = static_cast<int>(std::max(out.lineRuleOff.size(), out.lineRuleOn.size()) + 1) / 2;
    out.proofNodes = proof.Nodes() - before;
    out.shape = Shape(stones);
    return true;
}

std::vector<GomokuCandidate> GomokuMiner::Mine(const Options& options) {
    std::vector<GomokuCandidate> all;
    std::set<std::uint64_t> shapes;
    std::mutex lock;
    std::atomic<int> next{0};

    auto worker = [&] {
        GomokuProof proof;
        gomoku::Engine engine(4);
        for (int game = next++; game < options.games; game = next++) {
            // Seeded from the options and the game number, not from the thread, so the random
            // draws of a game do not depend on which worker plays it.
            std::mt19937_64 rng(options.seed * 1000003ull + static_cast<std::uint64_t>(game));
            engine.SetDeterministic(true);
            engine.SetSeed(rng());
            engine.SetForbidden(false);
            engine.Init();
            engine.Start(15);
            engine.SetLevel(2 + static_cast<int>(rng() % 3));
            std::vector<GomokuPoint> stones;
            // Two to five stones within columns and rows 5 to 9; a point already taken is drawn
            // again.
            const int opening = 2 + static_cast<int>(rng() % 4);
            while (static_cast<int>(stones.size()) < opening) {
                const int x = 5 + static_cast<int>(rng() % 5);
                const int y = 5 + static_cast<int>(rng() % 5);
                if (std::find(stones.begin(), stones.end(), GomokuPoint{x, y}) != stones.end()) {
                    continue;
                }
                engine.Turn(x, y);
                stones.emplace_back(x, y);
            }
            int kept = 0;
            while (static_cast<int>(stones.size()) < kMaxGameStones && kept < options.perGame) {
                const gomoku::Board& board = engine.Position();
                if (board.FlagCount(gomoku::kFlagFive, board.SideToMove()) > 0) {
                    break;  // the game is decided
                }
                if (stones.size() >= 7) {
                    GomokuCandidate candidate;
                    if (Evaluate(proof, stones, candidate)) {
                        candidate.game = game;
                        // Held from the shape test to the insertion, so two workers cannot both
                        // keep one shape. A duplicate does not count towards the game's quota.
                        std::lock_guard guard(lock);
                        if (shapes.insert(candidate.shape).second) {
                            all.push_back(std::move(candidate));
                            ++kept;
                        }
                    }
                }
                int x = 0;
                int y = 0;
                if (!gomoku::Engine::Decode(engine.GetBest(true), x, y) || !engine.Turn(x, y)) {
                    break;
                }
                stones.emplace_back(x, y);
            }
        }
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < std::max(1, options.jobs); ++j) {
        threads.emplace_back(worker);
    }
    for (auto& t : threads) {
        t.join();
    }
    // Threads finish in varying order. A game yields at most one candidate per stone count, so
    // these two keys settle the order fully.
    std::sort(all.begin(), all.end(), [](const GomokuCandidate& a, const GomokuCandidate& b) {
        return a.game != b.game ? a.game < b.game : a.stones.size() < b.stones.size();
    });
    return all;
}

}  // namespace qipan::puzzles
