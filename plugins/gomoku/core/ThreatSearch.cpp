/*
 * Proves forced wins for an attacker by depth-first search, playing moves on the board and taking
 * them back. Vcf, VcfFor and Vct reset the winning line and the node budget, then start VcfNode,
 * which tries only fours, or VctNode, which tries a VCF first and then fours and open threes. The
 * Collect functions fill one move list per ply, and FourReply works out the answer to a four. A
 * win fills line_ with attacker and defender moves alternating, while a completed failure goes
 * into a cache. Running out of budget sets aborted_, which unwinds the whole search as "no win
 * found" without caching it.
 */
#include "gomoku/core/ThreatSearch.h"

#include <algorithm>
#include <bit>

namespace qipan::gomoku {
namespace {

// A power of two, so that masking the key with kCacheSize - 1 gives the slot.
constexpr std::size_t kCacheSize = 1 << 16;
// Mixed into the key when White attacks, so that the two attackers' failures in one position stay
// apart.
constexpr uint64_t kAttackerWhite = 0x9E3779B97F4A7C15ull;
constexpr uint64_t kVcfDepthSalt = 0xC2B2AE3D27D4EB4Full;

// Sorts cells[0..n) by descending key (insertion sort, no allocation).
void SortByKey(int16_t* cells, int* keys, int n) {
    for (int i = 1; i < n; ++i) {
        const int16_t cell = cells[i];
        const int key = keys[i];
        int j = i - 1;
        // Equal keys are not moved past each other, so ties stay in the order they were collected.
        while (j >= 0 && keys[j] < key) {
            cells[j + 1] = cells[j];
            keys[j + 1] = keys[j];
            --j;
        }
        cells[j + 1] = cell;
        keys[j + 1] = key;
    }
}

}  // namespace

ThreatSearch::ThreatSearch(Board& board)
    : board_(board), vcfCache_(kCacheSize), vctCache_(kCacheSize) {}

void ThreatSearch::ClearCaches() {
    std::fill(vcfCache_.begin(), vcfCache_.end(), CacheEntry{});
    std::fill(vctCache_.begin(), vctCache_.end(), CacheEntry{});
}

// Only failures are stored, and a failure at some depth covers the shallower ones: an entry of
// depth 6 answers a query for 4 but not for 8.
bool ThreatSearch::CacheFails(uint64_t key, int depth, bool vct) const {
    const auto& cache = vct ? vctCache_ : vcfCache_;
    const CacheEntry& entry = cache[key & (kCacheSize - 1)];
    return entry.key == key && entry.depth >= depth;
}

void ThreatSearch::CacheStore(uint64_t key, int depth, bool vct) {
    // An aborted search has not tried everything, so its failure proves nothing.
    if (aborted_) {
        return;
    }
    auto& cache = vct ? vctCache_ : vcfCache_;
    CacheEntry& entry = cache[key & (kCacheSize - 1)];
    entry.key = key;
    // The cap keeps the depth within int8_t; a capped entry merely claims less than was proved.
    entry.depth = static_cast<int8_t>(std::min(depth, 127));
}

// Both node kinds count towards one total, and the clock is read only at every 256th node. Once
// set, aborted_ stays set until the next VcfFor or Vct.
bool ThreatSearch::OutOfBudget(int64_t end) {
    const int64_t total = vcfNodes_ + vctNodes_;
    if (total > end ||
        (timed_ && (total & 255) == 0 && std::chrono::steady_clock::now() >= deadline_)) {
        aborted_ = true;
    }
    return aborted_;
}

bool ThreatSearch::Vcf(int depth) {
    return VcfFor(board_.SideToMove(), depth);
}

bool ThreatSearch::VcfFor(Color attacker, int depth) {
    aborted_ = false;
    lineLen_ = 0;
    // The counters run on between calls, so the budget is an absolute end: with 500 nodes counted
    // and a limit of 200 it is 700.
    vcfBudgetEnd_ = vcfNodes_ + vctNodes_ + vcfLimit_;
    vctBudgetEnd_ = vcfBudgetEnd_;
    const Color side = board_.SideToMove();
    const bool found = VcfNode(attacker, depth, 0);
    board_.SetSideToMove(side);
    return found;
}

bool ThreatSearch::Vct(int depth, int vcfDepth) {
    aborted_ = false;
    lineLen_ = 0;
    vctVcfDepth_ = vcfDepth;
    // The VCF searches inside a VCT draw on the same budget, hence the common end.
    vctBudgetEnd_ = vcfNodes_ + vctNodes_ + vctLimit_;
    vcfBudgetEnd_ = vctBudgetEnd_;
    const Color side = board_.SideToMove();
    const bool found = VctNode(side, depth, 0);
    board_.SetSideToMove(side);
    return found;
}

void ThreatSearch::FinishWithFive(Color s, int ply) {
    line_[ply] = static_cast<int16_t>(board_.FindFive(s));
    lineLen_ = ply + 1;
}

// Returns the legal cell worth most to `c` near the stones, else the first legal cell of the
// board, else kNoMove.
int ThreatSearch::AnyLegalMove(Color c) {
    int x0, y0, x1, y1;
    board_.Region(2, x0, y0, x1, y1);
    int best = kNoMove;
    int bestValue = -1;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const int cell = CellIndex(x, y);
            if (!board_.IsEmptyCell(cell) || board_.Value(cell, c) <= bestValue) {
                continue;
            }
            if (!board_.IsLegal(cell, c)) {
                continue;
            }
            best = cell;
            bestValue = board_.Value(cell, c);
        }
    }
    if (best != kNoMove) {
        return best;
    }
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            if (board_.IsLegal(CellIndex(x, y), c)) {
                return CellIndex(x, y);
            }
        }
    }
    return kNoMove;
}

// Called once `s` has made a four at `ply`. Returns the single forced block, or sets `wins` and
// completes the line from ply + 1; the caller fills in line_[ply] itself.
int ThreatSearch::FourReply(Color s, int ply, bool& wins) {
    const Color o = Opponent(s);
    const int defence = board_.FindFive(s);
    wins = false;
    if (board_.FlagCount(kFlagFive, s) >= 2) {
        // Two points make five: the defender blocks one (or, when Black may
        // block neither, plays elsewhere), the other wins.
        wins = true;
        const int any = board_.IsLegal(defence, o) ? defence : AnyLegalMove(o);
        const int block = any != kNoMove ? any : defence;
        line_[ply + 1] = static_cast<int16_t>(block);
        // The block is played only to find the five that remains: with five points A and B,
        // blocking A leaves B as the last move of the line.
        board_.Place(block, o);
        line_[ply + 2] = static_cast<int16_t>(board_.FindFive(s));
        board_.Undo();
        lineLen_ = ply + 3;
        return kNoMove;
    }
    if (o == kBlack && board_.IsForbidden(defence)) {
        // Black may not block on a forbidden point.
        wins = true;
        line_[ply + 1] = static_cast<int16_t>(AnyLegalMove(o));
        line_[ply + 2] = static_cast<int16_t>(defence);
        lineLen_ = ply + 3;
        return kNoMove;
    }
    return defence;
}

// The empty cells near a stone that `score` accepts, sorted by the key it
// gives them (score returns false to leave a cell out). Every cell a search
// here collects makes a four or an open three, or blocks one: such a cell
// shares a five-cell window with at least two stones of one colour, so one of
// them is within two cells of it and the board's near-cell rows hold it. They
// are walked in cell order, as the stable sort needs.
template <typename Score>
int ThreatSearch::CollectSorted(int ply, Score score) {
    int16_t* out = moves_[ply].data();
    int keys[2 * kBoardCells];
    int n = 0;
    for (int y = 0; y < kBoardSize; ++y) {
        // Clearing the lowest set bit each time visits the row from left to right: bits 10100 give
        // x = 2, then x = 4.
        for (unsigned bits = board_.NearRow(y); bits != 0; bits &= bits - 1) {
            const int cell = CellIndex(std::countr_zero(bits), y);
            int key = 0;
            if (!score(cell, key)) {
                continue;
            }
            out[n] = static_cast<int16_t>(cell);
            keys[n] = key;
            ++n;
        }
    }
    SortByKey(out, keys, n);
    return n;
}

int ThreatSearch::CollectFours(Color s, int ply) {
    const Color o = Opponent(s);
    return CollectSorted(ply, [&](int cell, int& key) {
        const uint8_t flags = board_.Flags(cell, s);
        if (!(flags & kFlagFour)) {
            return false;
        }
        // The forbidden-point test is run only for cells flagged as suspect.
        if ((flags & kFlagSuspect) && board_.IsForbidden(cell)) {
            return false;
        }
        key = ((flags & kFlagWin4) ? 1000000 : 0) + board_.Value(cell, s) + board_.Value(cell, o);
        return true;
    });
}

int ThreatSearch::CollectThreats(Color s, int ply) {
    const Color o = Opponent(s);
    const int n = CollectSorted(ply, [&](int cell, int& key) {
        const uint8_t flags = board_.Flags(cell, s);
        if (!(flags & (kFlagFour | kFlagThree))) {
            return false;
        }
        if ((flags & kFlagSuspect) && board_.IsForbidden(cell)) {
            return false;
        }
        key = board_.Value(cell, s) * 2 + board_.Value(cell, o);
        return true;
    });
    // Cut after sorting, so the lowest keys drop out: of 27 threats the best 20 are tried. A
    // failed VctNode therefore speaks only for these.
    return std::min(n, 20);
}

// Here `s` is the attacker and the list is for its opponent: cells where the attacker would make a
// four, and cells where the defender makes a four of its own and so gains a tempo.
int ThreatSearch::CollectDefences(Color s, int ply) {
    const Color o = Opponent(s);
    return CollectSorted(ply, [&](int cell, int& key) {
        const uint8_t attack = board_.Flags(cell, s);
        const uint8_t own = board_.Flags(cell, o);
        if (!(attack & (kFlagWin4 | kFlagFour)) && !(own & kFlagFour)) {
            return false;
        }
        if (!board_.IsLegal(cell, o)) {
            return false;
        }
        key = ((attack & kFlagWin4) ? 100000 : 0) + board_.Value(cell, s) + board_.Value(cell, o);
        return true;
    });
}

// True when `s`, to move, wins by fours alone. `depth` counts the attacker's fours and `ply`
// indexes line_, so each four with its block costs one depth and two plies. From depth 2 at ply 0,
// two fours with their blocks fill slots 0 to 3 and the five goes in slot 4, a line of length 5.
bool ThreatSearch::VcfNode(Color s, int depth, int ply) {
    if (aborted_) {
        return false;
    }
    ++vcfNodes_;
    if (OutOfBudget(vcfBudgetEnd_)) {
        return false;
    }
    const Color o = Opponent(s);
    // Checked before the depth, so a five still counts at depth 0, and before the opponent's five,
    // since `s` moves first.
    if (board_.FlagCount(kFlagFive, s) > 0) {
        FinishWithFive(s, ply);
        return true;
    }
    // FourReply writes up to line_[ply + 2], which must stay inside the line.
    if (depth <= 0 || ply + 3 >= kMaxLine) {
        return false;
    }
    const uint64_t key = board_.Key() ^ (s == kWhite ? kAttackerWhite : 0);
    if (CacheFails(key, depth, false)) {
        return false;
    }

    int n = 0;
    const int pending = board_.FindFive(o);
    if (pending != kNoMove) {
        // One move cannot block two fives; a single one must be blocked by a move that also makes
        // a four, or the attack loses its tempo.
        if (board_.FlagCount(kFlagFive, o) >= 2) {
            return false;
        }
        if (!(board_.Flags(pending, s) & kFlagFour) || !board_.IsLegal(pending, s)) {
            return false;
        }
        moves_[ply][0] = static_cast<int16_t>(pending);
        n = 1;
    } else {
        n = CollectFours(s, ply);
    }

    for (int i = 0; i < n; ++i) {
        const int move = moves_[ply][i];
        board_.Place(move, s);
        bool wins = false;
        const int defence = FourReply(s, ply, wins);
        if (!wins) {
            board_.Place(defence, o);
            line_[ply + 1] = static_cast<int16_t>(defence);
            // The deeper node writes line_ only from ply + 2 on, so the defence stored just before
            // survives.
            wins = VcfNode(s, depth - 1, ply + 2);
            board_.Undo();
        }
        board_.Undo();
        if (wins) {
            line_[ply] = static_cast<int16_t>(move);
            return true;
        }
        if (aborted_) {
            return false;
        }
    }
    CacheStore(key, depth, false);
    return false;
}

bool ThreatSearch::VctNode(Color s, int depth, int ply) {
    if (aborted_) {
        return false;
    }
    ++vctNodes_;
    if (OutOfBudget(vctBudgetEnd_)) {
        return false;
    }
    const Color o = Opponent(s);
    if (board_.FlagCount(kFlagFive, s) > 0) {
        FinishWithFive(s, ply);
        return true;
    }
    if (ply + 4 >= kMaxLine) {
        return false;
    }
    const int pending = board_.FindFive(o);
    // This runs at the same ply and overwrites moves_[ply], so the threats must be collected after
    // it. It also runs at depth 0, which lets the last threat be followed up by fours.
    if (pending == kNoMove && VcfNode(s, vctVcfDepth_, ply)) {
        return true;
    }
    if (depth <= 0 || aborted_) {
        return false;
    }
    // A failure also depends on how deep the VCF tries went, so that depth is part of the key; the
    // + 1 makes depth 0 change it too.
    const uint64_t key = board_.Key() ^ (s == kWhite ? kAttackerWhite : 0) ^
                         (kVcfDepthSalt * static_cast<uint64_t>(vctVcfDepth_ + 1));
    if (CacheFails(key, depth, true)) {
        return false;
    }

    int n = 0;
    if (pending != kNoMove) {
        if (board_.FlagCount(kFlagFive, o) >= 2) {
            return false;
        }
        if (!(board_.Flags(pending, s) & kFlagFour) || !board_.IsLegal(pending, s)) {
            return false;
        }
        moves_[ply][0] = static_cast<int16_t>(pending);
        n = 1;
    } else {
        n = CollectThreats(s, ply);
    }

    for (int i = 0; i < n; ++i) {
        const int move = moves_[ply][i];
        board_.Place(move, s);
        bool ok = false;
        if (board_.FlagCount(kFlagFive, s) > 0) {
            const int defence = FourReply(s, ply, ok);
            if (!ok) {
                board_.Place(defence, o);
                line_[ply + 1] = static_cast<int16_t>(defence);
                ok = VctNode(s, depth - 1, ply + 2);
                board_.Undo();
            }
        } else if (board_.FlagCount(kFlagWin4, s) > 0 && board_.FlagCount(kFlagFive, o) == 0 &&
                   !VcfNode(o, vctVcfDepth_, ply + 1) && !aborted_) {
            // An open three (or better): every defence must still lose.
            int defences = CollectDefences(s, ply + 1);
            if (defences == 0) {
                // No legal answer (renju Black: every one forbidden): any legal
                // move of the defender stands for all of them.
                const int any = AnyLegalMove(o);
                if (any != kNoMove) {
                    moves_[ply + 1][0] = static_cast<int16_t>(any);
                    defences = 1;
                }
            }
            // A defender without any legal move is not counted as a win here.
            ok = defences > 0;
            int bestLen = -1;
            int bestDefence = kNoMove;
            for (int k = 0; k < defences && ok; ++k) {
                const int defence = moves_[ply + 1][k];
                board_.Place(defence, o);
                // Despite its name, `holds` means that the attack still wins against this defence;
                // a single defence that stops it refutes the threat.
                const bool holds = VctNode(s, depth - 1, ply + 2);
                board_.Undo();
                if (!holds) {
                    ok = false;
                } else if (lineLen_ > bestLen) {
                    bestLen = lineLen_;
                    bestDefence = defence;
                    std::copy(line_.begin() + ply + 2, line_.begin() + lineLen_,
                              saved_[ply].begin());
                }
            }
            if (ok) {
                line_[ply + 1] = static_cast<int16_t>(bestDefence);
                std::copy(saved_[ply].begin(), saved_[ply].begin() + (bestLen - ply - 2),
                          line_.begin() + ply + 2);
                lineLen_ = bestLen;
            }
        }
        board_.Undo();
        if (ok) {
            line_[ply] = static_cast<int16_t>(move);
            return true;
        }
        if (aborted_) {
            return false;
        }
    }
    // Reached only when no listed move won and nothing was aborted.
    CacheStore(key, depth, true);
    return false;
}

}  // namespace qipan::gomoku
