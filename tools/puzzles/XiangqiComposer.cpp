/*
 * Draws random sparse Chinese chess positions on several threads and keeps those with exactly one
 * first move that mates in the shortest distance. RandomFen builds a board and writes it as a FEN,
 * Position reads it back, and XiangqiMate measures the mate and supplies the line. Workers have
 * their own generator and search; they share the result lists and the set of seen placements under
 * a mutex, and a try counter and a stop flag as atomics. A length takes candidates until its
 * wanted number is reached.
 */
#include "XiangqiComposer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "XiangqiMate.h"
#include "xiangqi/core/Position.h"

namespace qipan::puzzles {

namespace {

using Board = std::array<int, 256>;

// A run of empty squares becomes one digit, which is enough because a row has nine columns: a lone
// black general in column 4 gives 4k4. The run is written before the next piece and again at the
// row's end.
std::string FenOf(const Board& board, xq::Side toMove) {
    // Indexed by xq::kindOf, so the letters must follow the order of the xq::Kind values.
    constexpr char kLetters[7] = {'k', 'a', 'b', 'n', 'r', 'c', 'p'};
    std::string fen;
    for (int row = 0; row < 10; ++row) {
        int empty = 0;
        for (int col = 0; col < 9; ++col) {
            const int piece = board[xq::makeSquare(col, row)];
            if (piece == xq::kEmpty) {
                ++empty;
                continue;
            }
            if (empty > 0) {
                fen += static_cast<char>('0' + empty);
                empty = 0;
            }
            char c = kLetters[xq::kindOf(piece)];
            if (xq::sideOf(piece) == xq::Red) {
                c = static_cast<char>(c - 'a' + 'A');
            }
            fen += c;
        }
        if (empty > 0) {
            fen += static_cast<char>('0' + empty);
        }
        if (row < 9) {
            fen += '/';
        }
    }
    fen += toMove == xq::Red ? " w - - 0 1" : " b - - 0 1";
    return fen;
}

// Holds a reference to the caller's generator, which must outlive it and moves on with each draw.
class RandomPosition {
public:
    explicit RandomPosition(std::mt19937_64& rng) : rng_(rng) {}

    // Puts a piece on a random free square it may stand on; false after
    // many misses.
    bool Put(Board& board, int piece) {
        for (int tries = 0; tries < 200; ++tries) {
            const xq::Square sq = xq::makeSquare(Roll(9), Roll(10));
            if (board[sq] == xq::kEmpty && xq::canStandOn(piece, sq)) {
                board[sq] = piece;
                return true;
            }
        }
        return false;
    }

    // Attacking pieces stay near the defender's half to make play.
    bool PutAttacker(Board& board, int piece, xq::Side defender) {
        for (int tries = 0; tries < 200; ++tries) {
            const int row = Roll(10);
            // Seven of the ten rows qualify: the defender's five and the two just across the
            // river. Rows outside them use up a try.
            const bool near = defender == xq::Black ? row <= 6 : row >= 3;
            const xq::Square sq = xq::makeSquare(Roll(9), row);
            if (near && board[sq] == xq::kEmpty && xq::canStandOn(piece, sq)) {
                board[sq] = piece;
                return true;
            }
        }
        return false;
    }

    int Roll(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }

private:
    std::mt19937_64& rng_;
};

// Sets `fen` only when it returns true. Once a piece finds no square, `ok` turns false and the
// remaining loops are skipped, so the caller simply draws again.
bool RandomFen(std::mt19937_64& rng, xq::Side attacker, std::string& fen) {
    RandomPosition random(rng);
    const xq::Side defender = xq::opposite(attacker);
    // The fill is zero, so the board starts empty only while xq::kEmpty is 0.
    Board board{};
    bool ok = random.Put(board, xq::makePiece(defender, xq::King)) &&
              random.Put(board, xq::makePiece(attacker, xq::King));
    // Defenders: guards around the general and a few pieces.
    for (int i = random.Roll(3); i > 0 && ok; --i) {
        ok = random.Put(board, xq::makePiece(defender, xq::Advisor));
    }
    for (int i = random.Roll(3); i > 0 && ok; --i) {
        ok = random.Put(board, xq::makePiece(defender, xq::Elephant));
    }
    constexpr xq::Kind kFighters[4] = {xq::Chariot, xq::Horse, xq::Cannon, xq::Soldier};
    for (int i = random.Roll(4); i > 0 && ok; --i) {
        ok = random.Put(board, xq::makePiece(defender, kFighters[random.Roll(4)]));
    }
    // Attackers: two to four fighters, sometimes a guard of their own.
    for (int i = 2 + random.Roll(3); i > 0 && ok; --i) {
        ok =
            random.PutAttacker(board, xq::makePiece(attacker, kFighters[random.Roll(4)]), defender);
    }
    for (int i = random.Roll(2); i > 0 && ok; --i) {
        ok = random.Put(board, xq::makePiece(attacker, xq::Advisor));
    }
    if (!ok) {
        return false;
    }
    // No more than the game has of each piece.
    std::array<int, 32> counts{};
    for (const int piece : board) {
        if (piece != xq::kEmpty) {
            ++counts[piece];
        }
    }
    // Fighters are drawn independently, so a side can end up with three chariots; such a board is
    // thrown away, not repaired.
    for (int piece = 8; piece < 32; ++piece) {
        if (!xq::isPiece(piece)) {
            continue;
        }
        const xq::Kind kind = xq::kindOf(piece);
        const int most = kind == xq::King ? 1 : kind == xq::Soldier ? 5 : 2;
        if (counts[piece] > most) {
            return false;
        }
    }
    fen = FenOf(board, attacker);
    return true;
}

}  // namespace

std::string XiangqiComposer::Placement(const std::string& fen) {
    const std::string placement = fen.substr(0, fen.find(' '));
    // Mirror each row left to right; the smaller text stands for both.
    std::string mirrored;
    std::size_t start = 0;
    while (start <= placement.size()) {
        std::size_t end = placement.find('/', start);
        if (end == std::string::npos) {
            end = placement.size();
        }
        // Reversing characters is a true mirror because each piece and each empty run is a single
        // character: 3k5 becomes 5k3.
        std::string row = placement.substr(start, end - start);
        std::reverse(row.begin(), row.end());
        mirrored += row;
        if (end < placement.size()) {
            mirrored += '/';
        }
        // After the last row `end` is the text's length, so `start` passes it and the loop stops.
        start = end + 1;
    }
    // Two characters from the space on, such as " w", keep the side to move in the key, so equal
    // boards with different movers stay apart. The FEN must contain a space.
    return std::min(placement, mirrored) + fen.substr(fen.find(' '), 2);
}

std::vector<std::vector<XiangqiCandidate>> XiangqiComposer::Compose(const Options& options) {
    const int longest = static_cast<int>(options.wanted.size()) - 1;
    std::vector<std::vector<XiangqiCandidate>> found(options.wanted.size());
    std::set<std::string> seen;
    std::mutex lock;
    std::atomic<std::uint64_t> tries{0};
    std::atomic<bool> done{false};

    // Reads the shared lists, so the caller must hold the lock. Index 0 is skipped because no mate
    // has zero moves.
    auto enough = [&] {
        for (std::size_t n = 1; n < options.wanted.size(); ++n) {
            if (static_cast<int>(found[n].size()) < options.wanted[n]) {
                return false;
            }
        }
        return true;
    };

    auto worker = [&](int job) {
        std::mt19937_64 rng(options.seed * 7919ull + static_cast<std::uint64_t>(job));
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        // The counter is common to the workers and rejected draws count too, so maxTries limits
        // the whole run. A worker sees `done` only between tries and finishes the one it is on.
        while (!done && tries++ < options.maxTries) {
            const xq::Side attacker = unit(rng) < options.blackShare ? xq::Black : xq::Red;
            std::string fen;
            if (!RandomFen(rng, attacker, fen)) {
                continue;
            }
            xq::Position pos;
            // Neither side may start in check; if the defender did, the attacker could take the
            // general at once.
            if (!pos.setFen(fen) || pos.inCheck() || pos.inCheck(xq::opposite(attacker))) {
                continue;
            }
            XiangqiMate mate(pos);
            mate.SetBudget(3000000);
            const int moves = mate.Distance(longest);
            if (moves == 0 || mate.Aborted()) {
                continue;
            }
            {
                // An early look that spares the further searches for a length already full. The
                // lock is released before they run, so the count is tested again before storing.
                std::lock_guard guard(lock);
                if (static_cast<int>(found[moves].size()) >= options.wanted[moves]) {
                    continue;
                }
            }
            XiangqiCandidate candidate;
            candidate.fen = fen;
            candidate.attacker = attacker;
            candidate.moves = moves;
            candidate.keyMoves = static_cast<int>(mate.MatingMoves(moves).size());
            // A puzzle with one key move only: the answer is the solution.
            if (candidate.keyMoves != 1) {
                continue;
            }
            candidate.line = mate.Line(moves);
            candidate.nodes = mate.Nodes();
            // The attacker moves first and last, so a mate in 3 has 2 * 3 - 1 = 5 moves. The abort
            // test is repeated because more searching has been done since the first.
            if (mate.Aborted() || static_cast<int>(candidate.line.size()) != 2 * moves - 1) {
                continue;
            }
            std::lock_guard guard(lock);
            // The count is tested before the insert, so a placement enters `seen` only when its
            // candidate is stored.
            if (static_cast<int>(found[moves].size()) < options.wanted[moves] &&
                seen.insert(Placement(fen)).second) {
                found[moves].push_back(std::move(candidate));
                if (enough()) {
                    done = true;
                }
            }
        }
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < std::max(1, options.jobs); ++j) {
        threads.emplace_back(worker, j);
    }
    // The workers use this function's locals by reference, so they must end before it returns.
    for (auto& t : threads) {
        t.join();
    }
    return found;
}

}  // namespace qipan::puzzles
