/*
 * Searches for mate puzzles by drawing random positions and keeping those with exactly one key
 * move. Workers share a try counter, a stop flag and the result lists; each loops from RandomFen
 * through a check of the position to XiangqiMate, which gives the distance, the key moves and the
 * line. Results are grouped by mate length, so found[n] and options.wanted[n] both refer to mates
 * in n and index 0 stays unused. Lists and seen placements are touched under the lock while
 * threads run, and Placement makes a position and its mirror image count as one.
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

std::string FenOf(const Board& board, qipan::xiangqi::Side toMove) {
    // Indexed by KindOf, so the letters must keep the order of the piece kinds.
    constexpr char kLetters[7] = {'k', 'a', 'b', 'n', 'r', 'c', 'p'};
    std::string fen;
    for (int row = 0; row < 10; ++row) {
        // Empty squares are counted until a piece or the row's end writes them as one digit: a
        // lone black king in column 4 gives "4k4", an empty row "9".
        int empty = 0;
        for (int col = 0; col < 9; ++col) {
            const int piece = board[qipan::xiangqi::MakeSquare(col, row)];
            if (piece == qipan::xiangqi::kEmpty) {
                ++empty;
                continue;
            }
            if (empty > 0) {
                fen += static_cast<char>('0' + empty);
                empty = 0;
            }
            char c = kLetters[qipan::xiangqi::KindOf(piece)];
            if (qipan::xiangqi::SideOf(piece) == qipan::xiangqi::Red) {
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
    fen += toMove == qipan::xiangqi::Red ? " w - - 0 1" : " b - - 0 1";
    return fen;
}

// Draws squares and numbers from the caller's generator, held by reference, so each draw advances
// the worker's own sequence and the generator must outlive this object.
class RandomPosition {
public:
    explicit RandomPosition(std::mt19937_64& rng) : rng_(rng) {}

    // Puts a piece on a random free square it may stand on; false after
    // many misses.
    bool Put(Board& board, int piece) {
        for (int tries = 0; tries < 200; ++tries) {
            const qipan::xiangqi::Square sq = qipan::xiangqi::MakeSquare(Roll(9), Roll(10));
            if (board[sq] == qipan::xiangqi::kEmpty && qipan::xiangqi::CanStandOn(piece, sq)) {
                board[sq] = piece;
                return true;
            }
        }
        return false;
    }

    // Attacking pieces stay near the defender's half to make play.
    bool PutAttacker(Board& board, int piece, qipan::xiangqi::Side defender) {
        for (int tries = 0; tries < 200; ++tries) {
            const int row = Roll(10);
            // Allows seven of the ten rows: 0 to 6 against Black, 3 to 9 against Red. A row
            // outside them uses up a try.
            const bool near = defender == qipan::xiangqi::Black ? row <= 6 : row >= 3;
            const qipan::xiangqi::Square sq = qipan::xiangqi::MakeSquare(Roll(9), row);
            if (near && board[sq] == qipan::xiangqi::kEmpty &&
                qipan::xiangqi::CanStandOn(piece, sq)) {
                board[sq] = piece;
                return true;
            }
        }
        return false;
    }

    // Gives 0 to n - 1; n must be positive.
    int Roll(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }

private:
    std::mt19937_64& rng_;
};

// Places both kings, then the defender's pieces, then the attacker's. Once a piece finds no
// square, `ok` stops the remaining loops. `fen` is set only on success, with the attacker to move.
bool RandomFen(std::mt19937_64& rng, qipan::xiangqi::Side attacker, std::string& fen) {
    RandomPosition random(rng);
    const qipan::xiangqi::Side defender = qipan::xiangqi::Opposite(attacker);
    Board board{};
    bool ok = random.Put(board, qipan::xiangqi::MakePiece(defender, qipan::xiangqi::King)) &&
              random.Put(board, qipan::xiangqi::MakePiece(attacker, qipan::xiangqi::King));
    // Defenders: guards around the general and a few pieces.
    for (int i = random.Roll(3); i > 0 && ok; --i) {
        ok = random.Put(board, qipan::xiangqi::MakePiece(defender, qipan::xiangqi::Advisor));
    }
    for (int i = random.Roll(3); i > 0 && ok; --i) {
        ok = random.Put(board, qipan::xiangqi::MakePiece(defender, qipan::xiangqi::Elephant));
    }
    constexpr qipan::xiangqi::Kind kFighters[4] = {qipan::xiangqi::Chariot, qipan::xiangqi::Horse,
                                                   qipan::xiangqi::Cannon, qipan::xiangqi::Soldier};
    for (int i = random.Roll(4); i > 0 && ok; --i) {
        ok = random.Put(board, qipan::xiangqi::MakePiece(defender, kFighters[random.Roll(4)]));
    }
    // Attackers: two to four fighters, sometimes a guard of their own.
    for (int i = 2 + random.Roll(3); i > 0 && ok; --i) {
        ok = random.PutAttacker(
            board, qipan::xiangqi::MakePiece(attacker, kFighters[random.Roll(4)]), defender);
    }
    for (int i = random.Roll(2); i > 0 && ok; --i) {
        ok = random.Put(board, qipan::xiangqi::MakePiece(attacker, qipan::xiangqi::Advisor));
    }
    if (!ok) {
        return false;
    }
    // No more than the game has of each piece.
    std::array<int, 32> counts{};
    for (const int piece : board) {
        if (piece != qipan::xiangqi::kEmpty) {
            ++counts[piece];
        }
    }
    for (int piece = 8; piece < 32; ++piece) {
        if (!qipan::xiangqi::IsPiece(piece)) {
            continue;
        }
        const qipan::xiangqi::Kind kind = qipan::xiangqi::KindOf(piece);
        // One king, five soldiers and two of each other kind per side.
        const int most = kind == qipan::xiangqi::King ? 1 : kind == qipan::xiangqi::Soldier ? 5 : 2;
        if (counts[piece] > most) {
            return false;
        }
    }
    fen = FenOf(board, attacker);
    return true;
}

}  // namespace

// The text must contain a space, as FenOf writes it, because substr throws when find returns npos.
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
        std::string row = placement.substr(start, end - start);
        // Reversing the characters mirrors the row because a run of empty squares is at most 9 and
        // so a single digit: "3k5" becomes "5k3".
        std::reverse(row.begin(), row.end());
        mirrored += row;
        if (end < placement.size()) {
            mirrored += '/';
        }
        // After the last row this is one past the text's length, which ends the loop.
        start = end + 1;
    }
    // The two characters from the space on are the side to move, " w" or " b", so equal placements
    // with different sides stay distinct.
    return std::min(placement, mirrored) + fen.substr(fen.find(' '), 2);
}

std::vector<std::vector<XiangqiCandidate>> XiangqiComposer::Compose(const Options& options) {
    const int longest = static_cast<int>(options.wanted.size()) - 1;
    std::vector<std::vector<XiangqiCandidate>> found(options.wanted.size());
    std::set<std::string> seen;
    std::mutex lock;
    std::atomic<std::uint64_t> tries{0};
    std::atomic<bool> done{false};

    // Reads the shared lists without locking; the caller must hold the lock.
    auto enough = [&] {
        for (std::size_t n = 1; n < options.wanted.size(); ++n) {
            if (static_cast<int>(found[n].size()) < options.wanted[n]) {
                return false;
            }
        }
        return true;
    };

    auto worker = [&](int job) {
        // Each job gets its own sequence: seed 1 gives job 2 the generator seed 7921.
        std::mt19937_64 rng(options.seed * 7919ull + static_cast<std::uint64_t>(job));
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        // The counter is shared by all jobs and grows for rejected positions too, so maxTries
        // bounds the whole search, not each thread.
        while (!done && tries++ < options.maxTries) {
            const qipan::xiangqi::Side attacker =
                unit(rng) < options.blackShare ? qipan::xiangqi::Black : qipan::xiangqi::Red;
            std::string fen;
            if (!RandomFen(rng, attacker, fen)) {
                continue;
            }
            qipan::xiangqi::Position pos;
            // Neither general may be attacked at the start. A defender in check with the attacker
            // to move could not come from legal play.
            if (!pos.SetFen(fen) || pos.InCheck() ||
                pos.InCheck(qipan::xiangqi::Opposite(attacker))) {
                continue;
            }
            XiangqiMate mate(pos);
            mate.SetBudget(3000000);
            const int moves = mate.Distance(longest);
            // Dropping 0 here also keeps index 0 of the lists out of use below.
            if (moves == 0 || mate.Aborted()) {
                continue;
            }
            {
                // An early look that saves the further searches when this length is already full.
                // The lock is released before they run, so the others are not held up.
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
            // Looking for the key moves and the line can run out of budget as well, so Aborted is
            // asked again. A mate in 3 must give 5 entries, three attacking moves and two replies.
            if (mate.Aborted() || static_cast<int>(candidate.line.size()) != 2 * moves - 1) {
                continue;
            }
            std::lock_guard guard(lock);
            // Tested again because another worker may have filled the list since the first look.
            // The quota comes first, so a position is entered in `seen` only when it is kept.
            if (static_cast<int>(found[moves].size()) < options.wanted[moves] &&
                seen.insert(Placement(fen)).second) {
                found[moves].push_back(std::move(candidate));
                if (enough()) {
                    // The other workers see this at their next loop test and finish the position
                    // they are on first.
                    done = true;
                }
            }
        }
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < std::max(1, options.jobs); ++j) {
        threads.emplace_back(worker, j);
    }
    // After the joins no worker is left, so the lists can be returned without the lock. They may
    // be shorter than wanted when the tries ran out.
    for (auto& t : threads) {
        t.join();
    }
    return found;
}

}  // namespace qipan::puzzles
