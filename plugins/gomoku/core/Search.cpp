#include "gomoku/core/Search.h"

#include <algorithm>
#include <bit>

#include "gomoku/core/Evaluation.h"

namespace qipan::gomoku {
namespace {

constexpr int kEvalLimit = 15000;

// Coarse rank of an ordering key of at least 4 (below 2^63): its bit length
// and the two bits below the leading one, a quarter of an octave each.
inline int Bucket(int64_t key) {
    const auto value = static_cast<uint64_t>(key);
    const int width = std::bit_width(value);
    return (width << 2) | static_cast<int>((value >> (width - 3)) & 3u);
}

// Moves the `cap` largest of the n distinct keys (all when fewer) to the
// front in decreasing order; returns how many. Keys of at least 4 are first
// narrowed to the buckets that must hold the best `cap`, so that few are
// left to sort, with few unpredictable branches.
int KeepBest(int64_t* keys, int n, int cap) {
    if (n > cap) {
        uint8_t buckets[2 * kBoardCells];
        uint8_t count[256] = {};
        int top = 0;
        int64_t least = keys[0];
        for (int i = 0; i < n; ++i) {
            least = std::min(least, keys[i]);
            const int bucket = Bucket(std::max<int64_t>(keys[i], 4));
            buckets[i] = static_cast<uint8_t>(bucket);
            ++count[bucket];
            top = std::max(top, bucket);
        }
        if (least < 4) {
            // Small or negative keys have no bucket: select among all of them.
            const auto better = [](int64_t a, int64_t b) { return a > b; };
            std::nth_element(keys, keys + cap, keys + n, better);
            std::sort(keys, keys + cap, better);
            return cap;
        }
        // The buckets above `low` hold fewer than cap keys, with it at least cap.
        int low = top;
        int above = 0;
        while (above + count[low] < cap) {
            above += count[low--];
        }
        int kept = 0;
        for (int i = 0; i < n; ++i) {
            keys[kept] = keys[i];
            kept += buckets[i] >= low;
        }
        n = kept;
    }
    for (int i = 1; i < n; ++i) {
        const int64_t key = keys[i];
        int j = i;
        for (; j > 0 && keys[j - 1] < key; --j) {
            keys[j] = keys[j - 1];
        }
        keys[j] = key;
    }
    return std::min(n, cap);
}

}  // namespace

Searcher::Searcher(Board& board, TranspositionTable& table, ThreatSearch& threats)
    : board_(board), table_(table), threats_(threats) {}

bool Searcher::CheckStop() {
    if (limits_.maxNodes > 0 && nodes_ >= limits_.maxNodes) {
        return true;
    }
    return timed_ && std::chrono::steady_clock::now() >= deadline_;
}

int Searcher::Evaluate() const {
    return std::clamp(StaticEval(board_), -kEvalLimit, kEvalLimit);
}

int Searcher::GenerateMoves(int ply, int ttMove, int16_t* out, bool all, bool* capped) {
    const Color s = board_.SideToMove();
    const Color o = Opponent(s);
    const int pending = board_.FindFive(o);
    if (pending != kNoMove) {
        if (!board_.IsLegal(pending, s)) {
            return 0;
        }
        out[0] = static_cast<int16_t>(pending);
        return 1;
    }
    const bool defend = board_.FlagCount(kFlagWin4, o) > 0;
    // Candidates are the empty cells with a stone within two (every shape
    // cell is one), in cell order; against a straight four only the cells
    // where either side makes a four. Each gets an ordering key; the order is
    // by key, then by cell, and only the best `cap` are kept.
    int64_t ranked[2 * kBoardCells];
    int16_t fours[2 * kBoardCells];
    int n = 0;
    int fourCount = 0;
    const int cap = ply > 0 && !all ? std::max(1, limits_.branching) : 2 * kBoardCells;
    const int last = board_.LastMove();
    const int counter =
        limits_.counterMove > 0 && ply > 0 && last != kNoMove ? counterMoves_[last] : kNoMove;
    for (int y = 0; y < kBoardSize; ++y) {
        for (unsigned bits = board_.NearRow(y); bits != 0; bits &= bits - 1) {
            const int cell = CellIndex(std::countr_zero(bits), y);
            const uint8_t mine = board_.Flags(cell, s);
            if (defend && !(mine & kFlagFour) && !(board_.Flags(cell, o) & kFlagFour)) {
                continue;
            }
            if (mine & kFlagForbidden) {
                continue;
            }
            if ((mine & kFlagSuspect) && board_.IsForbidden(cell)) {
                continue;
            }
            int key = board_.Value(cell, s) * 4 + board_.Value(cell, o) * 3 + history_[cell] / 16;
            if (cell == ttMove) {
                key = 1 << 30;
            } else if (limits_.killers > 0 && ply > 0 &&
                       (cell == killers_[ply][0] || cell == killers_[ply][1])) {
                // Below fours and the answers to them, above quiet moves.
                key += cell == killers_[ply][0] ? 2400 : 2200;
            } else if (cell == counter) {
                key += 2000;
            }
            ranked[n++] = static_cast<int64_t>(key) * 65536 + (0xFFFF - cell);
            if (mine & kFlagFour) {
                fours[fourCount++] = static_cast<int16_t>(cell);
            }
        }
    }
    if (capped != nullptr) {
        *capped = n > cap;
    }
    n = KeepBest(ranked, n, cap);
    int keptFours = 0;
    for (int i = 0; i < n; ++i) {
        out[i] = static_cast<int16_t>(0xFFFF - (ranked[i] & 0xFFFF));
        keptFours += (board_.Flags(out[i], s) & kFlagFour) != 0;
    }
    if (keptFours < fourCount) {
        // Fours are never cut: a defender's counter-fours must always be seen.
        const int kept = n;
        for (int i = 0; i < fourCount; ++i) {
            if (std::find(out, out + kept, fours[i]) == out + kept) {
                out[n++] = fours[i];
            }
        }
    }
    return n;
}

int Searcher::Pvs(int depth, int alpha, int beta, int ply, bool pvNode) {
    ++nodes_;
    if ((nodes_ & 1023) == 0 && CheckStop()) {
        stop_ = true;
    }
    if (stop_) {
        return 0;
    }
    const Color s = board_.SideToMove();
    const Color o = Opponent(s);
    if (board_.FlagCount(kFlagFive, s) > 0) {
        return kWinScore - ply;
    }
    const int opponentFives = board_.FlagCount(kFlagFive, o);
    if (opponentFives >= 2) {
        return -(kWinScore - ply - 1);
    }
    if (opponentFives == 0 && board_.FlagCount(kFlagWin4, s) > 0 &&
        board_.FlagCount(kFlagFour, o) == 0) {
        bool playable = !(board_.Renju() && s == kBlack);
        if (!playable) {
            int x0, y0, x1, y1;
            board_.Region(4, x0, y0, x1, y1);
            for (int y = y0; y <= y1 && !playable; ++y) {
                for (int x = x0; x <= x1 && !playable; ++x) {
                    const int cell = CellIndex(x, y);
                    playable = board_.IsEmptyCell(cell) && (board_.Flags(cell, s) & kFlagWin4) &&
                               !board_.IsForbidden(cell);
                }
            }
        }
        if (playable) {
            return kWinScore - ply - 2;
        }
    }
    if (limits_.fourThreeWin > 0 && opponentFives == 0 && board_.FlagCount(kFlagFour, o) == 0 &&
        board_.FlagCount(kFlagFour, s) > 0 && board_.FlagCount(kFlagThree, s) > 0 &&
        !(board_.Renju() && s == kBlack) && HasFourThree(s)) {
        // The opponent cannot make a four: the four-three's block is forced,
        // the three becomes a straight four and the opponent can answer it
        // with at most a four of its own.
        return kWinScore - ply - 4;
    }
    if (board_.MoveCount() >= kBoardCells) {
        return 0;
    }
    if (ply >= kMaxPly) {
        return Evaluate();
    }
    if (depth <= 0 && opponentFives == 0) {
        if (limits_.leafVcfDepth > 0 && board_.FlagCount(kFlagFour, s) > 0 && LeafVcf()) {
            return kWinScore - ply - threats_.LineLength();
        }
        if (limits_.leafVctDepth > 0 && board_.FlagCount(kFlagThree, s) > 0 &&
            board_.FlagCount(kFlagFour, o) == 0 && LeafVct()) {
            return kWinScore - ply - threats_.LineLength();
        }
        // An open three of the opponent makes the evaluation meaningless: its
        // answers are searched (a few plies at most) before judging.
        if (limits_.quiescePlies == 0 || board_.FlagCount(kFlagWin4, o) == 0 ||
            ply >= iterationDepth_ + limits_.quiescePlies) {
            return Evaluate();
        }
        depth = 1;
    }

    const uint64_t key = board_.Key();
    int ttMove = kNoMove;
    if (const TTEntry* entry = table_.Probe(key)) {
        ttMove = entry->move;
        if (!pvNode && entry->depth >= depth) {
            const int score = ScoreFromTT(entry->score, ply, kWinThreshold);
            if (entry->bound == Bound::kExact) {
                return score;
            }
            if (entry->bound == Bound::kLower && score >= beta) {
                return score;
            }
            if (entry->bound == Bound::kUpper && score <= alpha) {
                return score;
            }
        }
    }

    // Quiet positions (the opponent has no open three to answer) far above
    // beta near the leaves are not searched further.
    const bool quiet = board_.FlagCount(kFlagWin4, o) == 0 && opponentFives == 0;
    int staticScore = 0;
    if (!pvNode && quiet && depth <= 2 && (limits_.reverseFutility > 0 || limits_.futility > 0)) {
        staticScore = Evaluate();
        if (limits_.reverseFutility > 0 && staticScore - limits_.reverseFutility * depth >= beta &&
            staticScore < kWinThreshold) {
            return staticScore;
        }
    }
    // At the last ply a quiet move cannot lift a score this far below alpha:
    // only fours and open threes are searched.
    const bool threatsOnly = !pvNode && quiet && depth == 1 && limits_.futility > 0 &&
                             staticScore + limits_.futility <= alpha;
    // Near the leaves only the first moves by order are searched, and every
    // move that makes a four or an open three.
    int lateLimit = !pvNode && quiet && depth <= 2 && limits_.lateMovePrune > 0
                        ? limits_.lateMovePrune * depth
                        : 2 * kBoardCells;
    int16_t skipped[2 * kBoardCells];
    int skippedCount = 0;

    if (limits_.nodeVctDepth > 0 && depth >= limits_.nodeVctPlies && opponentFives == 0 &&
        board_.FlagCount(kFlagThree, s) > 0 &&
        BudgetVct(limits_.nodeVctDepth, limits_.nodeVctNodes)) {
        const int win = kWinScore - ply - threats_.LineLength();
        table_.Store(key, depth, ScoreToTT(win, ply, kWinThreshold), Bound::kExact,
                     threats_.LineMove(0));
        return win;
    }
    if (stop_) {
        return 0;
    }

    const int originalAlpha = alpha;
    int best = -kInfinity;
    int bestMove = kNoMove;
    int searched = 0;
    // Searches one move; true on a beta cut-off.
    const int lastMove = board_.LastMove();
    bool skippedQuiet = false;
    const auto tryMove = [&](int move, int newDepth) {
        // A move that makes a four or an open three is not reduced.
        const bool threat = (board_.Flags(move, s) & (kFlagFour | kFlagThree)) != 0;
        if (threatsOnly && !threat && searched > 0) {
            skippedQuiet = true;
            return false;
        }
        if (searched >= lateLimit && !threat) {
            skipped[skippedCount++] = static_cast<int16_t>(move);
            return false;
        }
        board_.Place(move, s);
        table_.Prefetch(board_.Key());
        int score;
        if (searched == 0) {
            score = -Pvs(newDepth, -beta, -alpha, ply + 1, pvNode);
        } else {
            int reduction = (searched >= 4 && depth >= 3) ? 1 : 0;
            if (limits_.lmr > 0) {
                reduction = threat || searched < 3 || depth < 3 ? 0
                            : (searched >= 8 && depth >= 5)     ? 2
                                                                : 1;
            }
            score = -Pvs(newDepth - reduction, -alpha - 1, -alpha, ply + 1, false);
            if (score > alpha && reduction) {
                score = -Pvs(newDepth, -alpha - 1, -alpha, ply + 1, false);
            }
            if (score > alpha && score < beta) {
                score = -Pvs(newDepth, -beta, -alpha, ply + 1, true);
            }
        }
        board_.Undo();
        ++searched;
        if (stop_) {
            return true;
        }
        if (score > best) {
            best = score;
            bestMove = move;
            if (score > alpha) {
                alpha = score;
                if (alpha >= beta) {
                    history_[move] += depth * depth;
                    if (killers_[ply][0] != move) {
                        killers_[ply][1] = killers_[ply][0];
                        killers_[ply][0] = static_cast<int16_t>(move);
                    }
                    if (lastMove != kNoMove) {
                        counterMoves_[lastMove] = static_cast<int16_t>(move);
                    }
                    return true;
                }
            }
        }
        return false;
    };

    // The table's move first, before generating the others: it often cuts.
    bool cut = false;
    const bool ttPlayable = ttMove != kNoMove && opponentFives == 0 && Board::IsBoardCell(ttMove) &&
                            board_.IsEmptyCell(ttMove) && board_.IsLegal(ttMove, s);
    if (ttPlayable) {
        cut = tryMove(ttMove, depth - 1);
    }
    if (stop_) {
        return 0;
    }
    if (!cut) {
        int16_t* moves = moves_[ply].data();
        bool capped = false;
        const int n = GenerateMoves(ply, kNoMove, moves, false, &capped);
        if (n == 0 && !ttPlayable) {
            if (opponentFives) {
                return -(kWinScore - ply - 1);
            }
            // Facing an open three with every answer forbidden (renju Black):
            // the straight four comes next, then five.
            return board_.FlagCount(kFlagWin4, o) > 0 && o == kWhite ? -(kWinScore - ply - 3) : 0;
        }
        for (int i = 0; i < n && !cut; ++i) {
            if (moves[i] == ttMove && ttPlayable) {
                continue;
            }
            cut = tryMove(moves[i], n == 1 ? depth : depth - 1);
        }
        if (stop_) {
            return 0;
        }
        if (!cut && skippedCount > 0 && best <= -kWinThreshold) {
            // Every searched move loses: the pruned ones are searched too.
            lateLimit = 2 * kBoardCells;
            for (int i = 0; i < skippedCount && !cut; ++i) {
                cut = tryMove(skipped[i], depth - 1);
            }
            if (stop_) {
                return 0;
            }
        }
        if (!cut && capped && best <= -kWinThreshold) {
            // Every move of the narrowed list loses: a loss is only proven when
            // the moves left out lose too, so they are searched as well.
            int16_t tried[2 * kBoardCells];
            std::copy(moves, moves + n, tried);
            const int all = GenerateMoves(ply, kNoMove, moves, true, nullptr);
            for (int i = 0; i < all && !cut; ++i) {
                if ((moves[i] == ttMove && ttPlayable) ||
                    std::find(tried, tried + n, moves[i]) != tried + n) {
                    continue;
                }
                cut = tryMove(moves[i], depth - 1);
            }
            if (stop_) {
                return 0;
            }
        }
    }
    if (skippedQuiet && best < staticScore) {
        // The quiet moves left out count as the static score (still below alpha).
        best = staticScore;
    }
    const Bound bound =
        best >= beta ? Bound::kLower : (best > originalAlpha ? Bound::kExact : Bound::kUpper);
    table_.Store(key, depth, ScoreToTT(best, ply, kWinThreshold), bound, bestMove);
    return best;
}

bool Searcher::HasFourThree(Color s) const {
    int x0, y0, x1, y1;
    board_.Region(4, x0, y0, x1, y1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const int cell = CellIndex(x, y);
            const uint8_t flags = board_.Flags(cell, s);
            if ((flags & kFlagFour) && (flags & kFlagThree) && board_.IsEmptyCell(cell)) {
                return true;
            }
        }
    }
    return false;
}

bool Searcher::LeafVcf() {
    threats_.SetNodeLimits(std::max<int64_t>(limits_.leafVcfNodes, 1), 1);
    const bool found = threats_.Vcf(limits_.leafVcfDepth) && !threats_.Aborted();
    threats_.SetNodeLimits(std::max<int64_t>(limits_.vcfNodes, 1),
                           std::max<int64_t>(limits_.vctNodes, 1));
    if (threats_.Aborted() && timed_ && std::chrono::steady_clock::now() >= deadline_) {
        stop_ = true;
    }
    return found;
}

bool Searcher::LeafVct() {
    return BudgetVct(limits_.leafVctDepth, limits_.leafVctNodes);
}

bool Searcher::BudgetVct(int depth, int64_t nodes) {
    threats_.SetNodeLimits(std::max<int64_t>(nodes, 1), std::max<int64_t>(nodes, 1));
    const bool found =
        threats_.Vct(depth, std::max(limits_.leafVcfDepth, 4)) && !threats_.Aborted();
    threats_.SetNodeLimits(std::max<int64_t>(limits_.vcfNodes, 1),
                           std::max<int64_t>(limits_.vctNodes, 1));
    if (threats_.Aborted() && timed_ && std::chrono::steady_clock::now() >= deadline_) {
        stop_ = true;
    }
    return found;
}

int Searcher::FallbackMove() {
    const Color s = board_.SideToMove();
    int best = kNoMove;
    int bestValue = -1;
    int anyEmpty = kNoMove;
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const int cell = CellIndex(x, y);
            if (!board_.IsEmptyCell(cell)) {
                continue;
            }
            if (anyEmpty == kNoMove) {
                anyEmpty = cell;
            }
            const int value =
                board_.Value(cell, s) + board_.Value(cell, Opponent(s)) + board_.Near(cell);
            if (value > bestValue && board_.IsLegal(cell, s)) {
                best = cell;
                bestValue = value;
            }
        }
    }
    return best != kNoMove ? best : anyEmpty;
}

int Searcher::SearchFixedDepth(int depth, int64_t& nodes) {
    limits_ = SearchLimits{};
    limits_.maxDepth = depth;
    nodes_ = 0;
    stop_ = false;
    timed_ = false;
    table_.NewSearch();
    const int score = Pvs(depth, -kInfinity, kInfinity, 0, true);
    nodes = nodes_;
    return score;
}

}  // namespace qipan::gomoku
