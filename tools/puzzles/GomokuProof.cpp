/*
 * Proves forced wins by a mutual recursion: AttackerWins tries one move for the attacker, and
 * DefenderLoses answers it with each legal reply until one escapes. SolverLine supplies the
 * attacker's move where no simpler rule decides. All methods work on one board, so every trial
 * stone must be undone before returning to the caller. Results are kept in proven_ and failed_
 * along with the number of moves they hold for, and SetPosition must run first, since it empties
 * both for the new stones and rule. Check ties this together by walking a given line and proving
 * each defender turn on it.
 */
#include "GomokuProof.h"

#include "gomoku/core/Types.h"

namespace qipan::puzzles {

using gomoku::CellIndex;
using gomoku::CellX;
using gomoku::CellY;
using gomoku::Color;
using gomoku::kBlack;
using gomoku::kBoardSize;
using gomoku::kFlagFive;
using gomoku::kWhite;

namespace {

// Both recursive methods store into the same two maps; the different constants keep an attacker's
// entry from being read as a defender's.
std::uint64_t ProofKey(std::uint64_t position, bool attackerToMove) {
    return position ^ (attackerToMove ? 0x5DEECE66Dull : 0x27BB2EE687B0B0FDull);
}

}  // namespace

// threats_ is built from board_, so board_ has to stay declared ahead of it.
GomokuProof::GomokuProof() : threats_(board_) {}

// The maps and caches are cleared because their results hold for one rule only. The node count
// runs on. After a false return the board keeps the stones placed so far.
bool GomokuProof::SetPosition(const std::vector<GomokuPoint>& stones, bool renju) {
    board_.Reset();
    board_.SetRenju(renju);
    threats_.ClearCaches();
    proven_.clear();
    failed_.clear();
    Color c = kBlack;
    for (const auto& [x, y] : stones) {
        if (x < 0 || y < 0 || x >= kBoardSize || y >= kBoardSize) {
            return false;
        }
        if (!board_.Place(CellIndex(x, y), c)) {
            return false;
        }
        c = gomoku::Opponent(c);
    }
    return true;
}

// The cell must already hold the stone. With three of its colour on one side and one on the other
// the run is 1 + 3 + 1 = 5; a run of six does not count, though another direction may still give
// five. The loops have no edge test and rely on At never returning c beyond the border.
bool GomokuProof::MakesExactFive(int cell) const {
    const Color c = board_.At(cell);
    for (int dir = 0; dir < 4; ++dir) {
        const int step = gomoku::kDirStep[dir];
        int run = 1;
        for (int at = cell + step; board_.At(at) == c; at += step) {
            ++run;
        }
        for (int at = cell - step; board_.At(at) == c; at -= step) {
            ++run;
        }
        if (run == 5) {
            return true;
        }
    }
    return false;
}

std::vector<GomokuPoint> GomokuProof::SolverLine(int vcfDepth, int vctDepth, bool& byFours) {
    std::vector<GomokuPoint> line;
    byFours = false;
    bool found = false;
    // Depth grows from 1, so the first hit is at the smallest depth that works. Threats are tried
    // only when fours alone fail at every depth.
    for (int depth = 1; depth <= vcfDepth && !found; ++depth) {
        found = threats_.Vcf(depth);
        byFours = found;
    }
    for (int depth = 1; depth <= vctDepth && !found; ++depth) {
        found = threats_.Vct(depth, 12);
    }
    if (!found) {
        return line;
    }
    for (int i = 0; i < threats_.LineLength(); ++i) {
        const int cell = threats_.LineMove(i);
        line.emplace_back(CellX(cell), CellY(cell));
    }
    return line;
}

// True is a proof over the defender's replies. False says only that the move tried here did not
// carry the win, because no alternatives to it are searched.
bool GomokuProof::AttackerWins(int moves) {
    ++nodes_;
    const Color a = board_.SideToMove();
    const Color d = gomoku::Opponent(a);
    if (board_.FlagCount(kFlagFive, a) > 0) {
        return moves >= 1;
    }
    if (moves <= 0) {
        return false;
    }
    const std::uint64_t key = ProofKey(board_.Key(), true);
    // A win within 3 moves is also one within 5, and a failure with 4 moves is also one with 2,
    // hence the opposite comparisons.
    if (auto it = proven_.find(key); it != proven_.end() && it->second <= moves) {
        return true;
    }
    if (auto it = failed_.find(key); it != failed_.end() && it->second >= moves) {
        return false;
    }

    int move = gomoku::kNoMove;
    const int pending = board_.FindFive(d);
    if (pending != gomoku::kNoMove) {
        // The defender threatens five: the attacker must block it.
        if (board_.FlagCount(kFlagFive, d) >= 2 || !board_.IsLegal(pending, a)) {
            failed_[key] = moves;
            return false;
        }
        move = pending;
    } else {
        if (moves >= 2) {
            // Two five points at once while the defender has none: won.
            for (int y = 0; y < kBoardSize; ++y) {
                for (int x = 0; x < kBoardSize; ++x) {
                    const int cell = CellIndex(x, y);
                    if (!(board_.Flags(cell, a) & gomoku::kFlagWin4) || !board_.IsLegal(cell, a)) {
                        continue;
                    }
                    // The stone must be on the board for its five points to be counted. The win
                    // takes two moves, this one and the five, as the defender can block only one
                    // of the points.
                    board_.Place(cell, a);
                    const bool doubleFive = board_.FlagCount(kFlagFive, a) >= 2;
                    board_.Undo();
                    if (doubleFive) {
                        proven_[key] = 2;
                        return true;
                    }
                }
            }
        }
        bool byFours = false;
        const std::vector<GomokuPoint> line = SolverLine(2 * moves, moves, byFours);
        // A line of 5 entries needs (5 + 1) / 2 = 3 attacker moves, which must fit into those
        // left.
        if (line.empty() || static_cast<int>(line.size() + 1) / 2 > moves) {
            failed_[key] = moves;
            return false;
        }
        // Only the first move of the line is used. Each reply is followed by a new search, so the
        // solver's own idea of the defence is never relied on.
        move = CellIndex(line[0].first, line[0].second);
    }
    board_.Place(move, a);
    const bool wins = DefenderLoses(moves - 1);
    board_.Undo();
    if (wins) {
        // Any entry that already settled the question returned above, so this write can only lower
        // a proven count, and the one below can only raise a failed one.
        proven_[key] = moves;
    } else {
        failed_[key] = moves;
    }
    return wins;
}

// `moves` counts the attacker's moves still to come, so it is passed on unchanged: a reply does
// not use one up.
bool GomokuProof::DefenderLoses(int moves) {
    ++nodes_;
    const Color d = board_.SideToMove();
    if (board_.FlagCount(kFlagFive, d) > 0) {
        return false;  // the defender makes five first
    }
    const std::uint64_t key = ProofKey(board_.Key(), false);
    if (auto it = proven_.find(key); it != proven_.end() && it->second <= moves) {
        return true;
    }
    if (auto it = failed_.find(key); it != failed_.end() && it->second >= moves) {
        return false;
    }
    bool anyReply = false;
    bool loses = true;
    for (int y = 0; y < kBoardSize && loses; ++y) {
        for (int x = 0; x < kBoardSize && loses; ++x) {
            const int cell = CellIndex(x, y);
            if (!board_.IsLegal(cell, d)) {
                continue;
            }
            anyReply = true;
            board_.Place(cell, d);
            loses = AttackerWins(moves);
            board_.Undo();
        }
    }
    // With no legal reply at all the loop proves nothing, so that case is not counted as a loss.
    loses = loses && anyReply;
    if (loses) {
        proven_[key] = moves;
    } else {
        failed_[key] = moves;
    }
    return loses;
}

GomokuProof::Verdict GomokuProof::Check(const std::vector<GomokuPoint>& stones,
                                        const std::vector<GomokuPoint>& line, bool renju) {
    if (!SetPosition(stones, renju)) {
        return {false, "a starting stone is off the board or on another"};
    }
    if (line.empty() || line.size() % 2 == 0) {
        return {false, "the line must end with the attacker's move"};
    }
    const Color a = board_.SideToMove();
    if (board_.FlagCount(kFlagFive, a) > 0 ||
        board_.FlagCount(kFlagFive, gomoku::Opponent(a)) > 0) {
        return {false, "a side can already make five"};
    }
    const int total = static_cast<int>(line.size() + 1) / 2;
    int placed = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto [x, y] = line[i];
        const bool attacker = i % 2 == 0;
        const Color c = attacker ? a : gomoku::Opponent(a);
        if (x < 0 || y < 0 || x >= kBoardSize || y >= kBoardSize) {
            return {false, "move " + std::to_string(i) + " is off the board"};
        }
        const int cell = CellIndex(x, y);
        if (!board_.IsLegal(cell, c)) {
            return {false, "move " + std::to_string(i) + " is not legal"};
        }
        if (!attacker) {
            // In a line of 5 the total is 3: the reply at index 1 leaves 2 attacker moves and the
            // one at index 3 leaves 1.
            const int left = total - static_cast<int>(i + 1) / 2;
            // Asked before the given reply is placed, so every other reply is tested along with
            // it.
            if (!DefenderLoses(left)) {
                return {false, "the defender escapes at move " + std::to_string(i)};
            }
        }
        board_.Place(cell, c);
        ++placed;
        const bool five = attacker && MakesExactFive(cell);
        // One comparison covers both errors: a five before the last move, and a last move without
        // one.
        if (five != (i + 1 == line.size())) {
            return {false, five ? "five before the line's end" : "the line does not end in five"};
        }
    }
    // Brings the board back to the starting stones after success. The failing returns skip this,
    // and the next SetPosition resets the board.
    for (int i = 0; i < placed; ++i) {
        board_.Undo();
    }
    return {true, {}};
}

}  // namespace qipan::puzzles
