#include "gomoku/core/Board.h"

#include <algorithm>
#include <bit>

#include "gomoku/core/EvalWeights.h"

namespace qipan::gomoku {
namespace {

// Per pattern pair (PatternTable::PairOf): both colours' counts, and both
// colours' values, as the halves the cell state keeps.
struct PairTables {
    std::array<uint32_t, 256> counts{};
    std::array<uint64_t, 256> values{};
};
constexpr PairTables MakePairTables() {
    PairTables tables;
    for (int black = 0; black < kPatternCount; ++black) {
        for (int white = 0; white < kPatternCount; ++white) {
            const uint8_t pair =
                PatternTable::PairOf(static_cast<Pattern>(black), static_cast<Pattern>(white));
            tables.counts[pair] = PatternTable::PackedCounts(static_cast<Pattern>(black)) |
                                  (PatternTable::PackedCounts(static_cast<Pattern>(white)) << 16);
            tables.values[pair] = static_cast<uint64_t>(kPatternValue[black]) |
                                  (static_cast<uint64_t>(kPatternValue[white]) << 32);
        }
    }
    return tables;
}
constexpr PairTables kPair = MakePairTables();

// Per pattern pair, both colours' evaluation values as halves: freestyle,
// renju, and the ordering values (EvalIndex).
using EvalPairTable = std::array<uint64_t, 256>;
constexpr EvalPairTable MakeEvalPairs(const EvalTable& table) {
    EvalPairTable values{};
    for (int black = 0; black < kPatternCount; ++black) {
        for (int white = 0; white < kPatternCount; ++white) {
            const uint8_t pair =
                PatternTable::PairOf(static_cast<Pattern>(black), static_cast<Pattern>(white));
            values[pair] =
                static_cast<uint64_t>(static_cast<uint32_t>(table.pattern[black])) |
                (static_cast<uint64_t>(static_cast<uint32_t>(table.pattern[white])) << 32);
        }
    }
    return values;
}
constexpr EvalPairTable kEvalPair[3] = {MakeEvalPairs(EvalTableFor(false)),
                                        MakeEvalPairs(EvalTableFor(true)),
                                        MakeEvalPairs(kOrderingAsEval)};
constexpr uint32_t kCountMask = (1u << PatternTable::kCountBits) - 1;

// Where a board cell sits in its line of each direction.
struct LineSpot {
    uint8_t line = 0;
    uint8_t pos = 0;
};
constexpr int kLineStart = 10;  // position of a line's first cell
constexpr std::array<std::array<LineSpot, 4>, kCellCount> MakeSpots() {
    std::array<std::array<LineSpot, 4>, kCellCount> spots{};
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            auto& spot = spots[CellIndex(x, y)];
            // Positions grow along kDirStep: x, y, down-right, down-left.
            spot[0] = {static_cast<uint8_t>(y), static_cast<uint8_t>(kLineStart + x)};
            spot[1] = {static_cast<uint8_t>(kBoardSize + x), static_cast<uint8_t>(kLineStart + y)};
            spot[2] = {static_cast<uint8_t>(2 * kBoardSize + x - y + kBoardSize - 1),
                       static_cast<uint8_t>(kLineStart + std::min(x, y))};
            spot[3] = {
                static_cast<uint8_t>(2 * kBoardSize + 2 * kBoardSize - 1 + x + y),
                static_cast<uint8_t>(kLineStart + y - std::max(0, x + y - (kBoardSize - 1)))};
        }
    }
    return spots;
}
constexpr std::array<std::array<LineSpot, 4>, kCellCount> kSpots = MakeSpots();

// The neighbour code of the cell at the centre (2-bit position 5) of an
// 11-cell window of a line.
constexpr uint32_t WindowCode(uint64_t window) {
    return static_cast<uint32_t>((window & 0x3FFu) | ((window >> 2) & 0xFFC00u));
}
// Its inner 16 bits (PatternTable::Inner), straight from the window.
constexpr uint32_t WindowInner(uint64_t window) {
    return static_cast<uint32_t>(((window >> 2) & 0xFFu) | ((window >> 4) & 0xFF00u));
}

// Indexed by PatternTable::Bonus: what is added to the value sum, and the
// mask it is kept with (a forbidden point is worth nothing).
constexpr int kBonusAdd[4] = {0, kComboDoubleThree, kComboFourThree, 0};
constexpr int kBonusKeep[4] = {-1, -1, -1, 0};
// The same for the evaluation values, indexed as kEvalPair.
constexpr int kEvalBonusAdd[3][4] = {
    {0, EvalTableFor(false).doubleThree, EvalTableFor(false).fourThree, 0},
    {0, EvalTableFor(true).doubleThree, EvalTableFor(true).fourThree, 0},
    {0, kOrderingAsEval.doubleThree, kOrderingAsEval.fourThree, 0}};

// Flag bits spread to one byte each: a cell's contribution to the counts.
constexpr std::array<uint64_t, 64> MakeSpread() {
    std::array<uint64_t, 64> spread{};
    for (unsigned flags = 0; flags < 64; ++flags) {
        for (int bit = 0; bit < kFlagKinds; ++bit) {
            if (flags & (1u << bit)) {
                spread[flags] |= uint64_t{1} << (8 * bit);
            }
        }
    }
    return spread;
}
constexpr std::array<uint64_t, 64> kFlagSpread = MakeSpread();
constexpr uint8_t kFlagMask = 63;
constexpr uint32_t kRowMask = (1u << kBoardSize) - 1;

}  // namespace

Board::Board()
    : table_(PatternTable::Get()),
      logShape_(static_cast<std::size_t>(kMaxMoves) * kMaxChangesPerMove) {
    Reset();
}

void Board::Reset() {
    cells_.fill(kWall);
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            cells_[CellIndex(x, y)] = kEmpty;
        }
    }
    stoneRows_.fill(0);
    nearRows_.fill(0);
    moveCount_ = 0;
    key_ = 0;
    side_ = kBlack;
    box_[0] = kBoardSize;
    box_[1] = kBoardSize;
    box_[2] = 0;
    box_[3] = 0;
    Recompute();
}

void Board::SetRenju(bool on) {
    if (on == renju_) {
        return;
    }
    renju_ = on;
    Recompute();
}

void Board::SetEvalSet(EvalSet set) {
    if (set == evalSet_) {
        return;
    }
    evalSet_ = set;
    Recompute();
}

void Board::Recompute() {
    evalIndex_ = evalSet_ == EvalSet::kOrdering ? 2 : (renju_ ? 1 : 0);
    // Logged changes no longer match the rebuilt shapes.
    exactFrom_ = moveCount_;
    logTop_ = 0;
    summary_[0] = table_.Summaries(renju_);
    summary_[1] = table_.Summaries(false);
    shape_.fill(Shape{});
    for (int cell = 0; cell < kCellCount; ++cell) {
        shape_[cell].cell = static_cast<int16_t>(cell);
    }
    evalSum_ = 0;
    flagCount_.fill(0);
    lines_.fill(0);
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const int cell = CellIndex(x, y);
            for (int d = 0; d < 4; ++d) {
                const LineSpot spot = kSpots[cell][d];
                lines_[spot.line] |= static_cast<uint64_t>(cells_[cell]) << (2 * spot.pos);
                // Five walls before the first cell and after the last one.
                if (cells_[cell - kDirStep[d]] == kWall) {
                    lines_[spot.line] |= uint64_t{0x3FF} << (2 * (spot.pos - 5));
                }
                if (cells_[cell + kDirStep[d]] == kWall) {
                    lines_[spot.line] |= uint64_t{0x3FF} << (2 * (spot.pos + 1));
                }
            }
        }
    }
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const int cell = CellIndex(x, y);
            for (int d = 0; d < 4; ++d) {
                const uint32_t code = CodeAt(cell, d);
                shape_[cell].pair[d] =
                    PatternTable::PairOf(table_.Black(code, renju_), table_.White(code));
            }
            if (cells_[cell] == kEmpty) {
                RebuildCell(cell);
            }
        }
    }
}

uint32_t Board::CodeAt(int cell, int d) const {
    const LineSpot spot = kSpots[cell][d];
    return WindowCode(lines_[spot.line] >> (2 * (spot.pos - 5)));
}

namespace {

// Both colours' summaries of a cell from its patterns and counts: flags,
// the ordering value and the evaluation value (`eval`, by `evalPairs` and
// `evalAdd`, the rule's tables); the differences of the flag counts and of
// the evaluation value go to `counts` and `evalSum`.
[[gnu::always_inline]] inline void SummarizeCell(
    const uint8_t (&pairs)[4], uint32_t cellCounts, const uint8_t* blackSummary,
    const uint8_t* whiteSummary, const EvalPairTable& evalPairs, const int (&evalAdd)[4],
    uint8_t (&flags)[2], uint64_t& value, uint64_t& eval, std::array<uint64_t, 2>& counts,
    uint64_t& evalSum) {
    uint64_t raw = 0;
    uint64_t evalRaw = 0;
    for (int d = 0; d < 4; ++d) {
        raw += kPair.values[pairs[d]];
        evalRaw += evalPairs[pairs[d]];
    }
    const uint8_t entries[2] = {blackSummary[cellCounts & kCountMask],
                                whiteSummary[(cellCounts >> 16) & kCountMask]};
    uint64_t newValue = 0;
    uint64_t newEval = 0;
    for (int slot = 0; slot < 2; ++slot) {
        const uint8_t entry = entries[slot];
        const int bonus = entry >> PatternTable::kBonusShift;
        const uint8_t newFlags = entry & kFlagMask;
        const auto keep = static_cast<uint32_t>(kBonusKeep[bonus]);
        const uint32_t slotValue = (static_cast<uint32_t>(raw >> (32 * slot)) & keep) +
                                   static_cast<uint32_t>(kBonusAdd[bonus]);
        const uint32_t slotEval = (static_cast<uint32_t>(evalRaw >> (32 * slot)) & keep) +
                                  static_cast<uint32_t>(evalAdd[bonus]);
        newValue |= static_cast<uint64_t>(slotValue) << (32 * slot);
        newEval |= static_cast<uint64_t>(slotEval) << (32 * slot);
        counts[slot] += kFlagSpread[newFlags] - kFlagSpread[flags[slot]];
        flags[slot] = newFlags;
    }
    value = newValue;
    evalSum += newEval - eval;
    eval = newEval;
}

}  // namespace

void Board::RebuildCell(int cell) {
    Shape& shape = shape_[cell];
    uint32_t counts = 0;
    for (int d = 0; d < 4; ++d) {
        counts += kPair.counts[shape.pair[d]];
    }
    shape.counts = counts;
    SummarizeCell(shape.pair, counts, summary_[0], summary_[1], kEvalPair[evalIndex_],
                  kEvalBonusAdd[evalIndex_], shape.flags, shape.value, shape.eval, flagCount_,
                  evalSum_);
}

template <bool kRenju, bool kSave>
void Board::UpdateLines(int cell, uint32_t stone) {
    // What the common path reads is held in locals: stores through the byte
    // fields of the shapes would otherwise force members such as the table
    // pointers to be reloaded (member arrays are fixed offsets, they need
    // not). The rarer full summaries update the members directly.
    const uint8_t* const renjuPairs = table_.RenjuPairTable();
    const uint8_t* const freePairs = table_.FreePairTable();
    uint64_t* const lines = lines_.data();
    Shape* const logStart = logShape_.data() + logTop_;
    Shape* logNext = logStart;
    const EvalPairTable& evalPairs = kEvalPair[evalIndex_];
    const int(&evalAdd)[4] = kEvalBonusAdd[evalIndex_];
    uint64_t evalSum = 0;
    // Plain loops rather than helper lambdas: a closure holding the locals'
    // addresses would keep them in memory, reloaded after every byte store.
    constexpr int kReach =
        kRenju ? 5 : 4;  // the fifth cell out only matters to Black's exact fives
    for (int d = 0; d < 4; ++d) {
        const int step = kDirStep[d];
        const LineSpot spot = kSpots[cell][d];
        uint64_t& line = lines[spot.line];
        line = (line & ~(uint64_t{3} << (2 * spot.pos))) |
               (static_cast<uint64_t>(stone) << (2 * spot.pos));
        // Neighbour k's 11-cell window starts 2 * (k + 5) bits up from here.
        const uint64_t base = line >> (2 * (spot.pos - kLineStart));
#pragma GCC unroll 5
        for (int k = 1; k <= kReach; ++k) {
#pragma GCC unroll 2
            for (int side = 0; side < 2; ++side) {
                const int j = side == 0 ? cell + k * step : cell - k * step;
                const uint64_t window = base >> (side == 0 ? 2 * (k + 5) : 2 * (5 - k));
                if (cells_[j] != kEmpty) {
                    continue;
                }
                Shape& shape = shape_[j];
                if constexpr (kSave) {
                    *logNext++ = shape;
                }
                uint8_t pair;
                if constexpr (kRenju) {
                    pair = renjuPairs[WindowCode(window)];
                } else {
                    pair = freePairs[WindowInner(window)];
                }
                const uint8_t old = shape.pair[d];
                if (pair == old) {
                    continue;
                }
                const uint64_t valueDelta = kPair.values[pair] - kPair.values[old];
                const uint32_t newCounts = kPair.counts[pair];
                const uint32_t oldCounts = kPair.counts[old];
                // Same counts, so the same flags and bonuses: the values move with
                // the pattern values (a forbidden point stays worth nothing).
                shape.pair[d] = pair;
                if (newCounts == oldCounts && !(kRenju && (shape.flags[0] & kFlagForbidden))) {
                    shape.value += valueDelta;
                    const uint64_t evalDelta = evalPairs[pair] - evalPairs[old];
                    shape.eval += evalDelta;
                    evalSum += evalDelta;
                    continue;
                }
                shape.counts += newCounts - oldCounts;
                SummarizeCell(shape.pair, shape.counts, summary_[0], summary_[1], evalPairs,
                              evalAdd, shape.flags, shape.value, shape.eval, flagCount_, evalSum);
            }
        }
    }
    logTop_ += static_cast<int>(logNext - logStart);
    evalSum_ += evalSum;
}

bool Board::Place(int cell, Color c) {
    if (!IsBoardCell(cell) || cells_[cell] != kEmpty || (c != kBlack && c != kWhite) ||
        moveCount_ >= kMaxMoves) {
        return false;
    }
    Record& record = history_[moveCount_++];
    record.cell = static_cast<int16_t>(cell);
    record.color = c;
    std::copy(std::begin(box_), std::end(box_), std::begin(record.box));
    record.logStart = logTop_;
    record.evalSum = evalSum_;
    record.flagCount = flagCount_;
    const int x = CellX(cell);
    const int y = CellY(cell);
    box_[0] = static_cast<uint8_t>(std::min<int>(box_[0], x));
    box_[1] = static_cast<uint8_t>(std::min<int>(box_[1], y));
    box_[2] = static_cast<uint8_t>(std::max<int>(box_[2], x));
    box_[3] = static_cast<uint8_t>(std::max<int>(box_[3], y));

    cells_[cell] = c;
    key_ ^= ZobristKey(cell, c);
    // The stone's own cell stops counting: no flags, no value.
    Shape& own = shape_[cell];
    logShape_[static_cast<std::size_t>(logTop_)] = own;
    ++logTop_;
    for (int slot = 0; slot < 2; ++slot) {
        flagCount_[slot] -= kFlagSpread[own.flags[slot]];
        own.flags[slot] = 0;
    }
    own.value = 0;
    evalSum_ -= own.eval;
    own.eval = 0;
    if (renju_) {
        UpdateLines<true, true>(cell, c);
    } else {
        UpdateLines<false, true>(cell, c);
    }
    record.nearRows = nearRows_;
    stoneRows_[y] = static_cast<uint16_t>(stoneRows_[y] | (1u << x));
    // Bits x-2..x+2, clipped to the board.
    const uint16_t span = static_cast<uint16_t>(((0x1Fu << x) >> 2) & kRowMask);
    for (int row = std::max(0, y - 2); row <= std::min(kBoardSize - 1, y + 2); ++row) {
        nearRows_[row] = static_cast<uint16_t>(nearRows_[row] | span);
    }
    side_ = Opponent(c);
    return true;
}

void Board::Undo() {
    if (moveCount_ == 0) {
        return;
    }
    const Record& record = history_[--moveCount_];
    const int cell = record.cell;
    const Color c = record.color;
    std::copy(std::begin(record.box), std::end(record.box), std::begin(box_));
    cells_[cell] = kEmpty;
    key_ ^= ZobristKey(cell, c);
    stoneRows_[CellY(cell)] = static_cast<uint16_t>(stoneRows_[CellY(cell)] & ~(1u << CellX(cell)));
    nearRows_ = record.nearRows;
    side_ = c;
    if (moveCount_ >= exactFrom_) {
        // Logged move: clear the stone from the lines, put the saved shapes back.
        for (int d = 0; d < 4; ++d) {
            const LineSpot spot = kSpots[cell][d];
            lines_[spot.line] &= ~(uint64_t{3} << (2 * spot.pos));
        }
        const Shape* const logShape = logShape_.data();
        Shape* const shapes = shape_.data();
        // Each cell is saved once per move, so the order does not matter; the
        // bounds are locals, the shape stores could alias the record.
        const int start = record.logStart;
        const int top = logTop_;
        for (int i = start; i < top; ++i) {
            shapes[logShape[i].cell] = logShape[i];
        }
        logTop_ = start;
        evalSum_ = record.evalSum;
        flagCount_ = record.flagCount;
        return;
    }
    // A rule switch rebuilt every cell's shapes with the stones of that time:
    // the lines through the cell are looked up again, its own ones included.
    exactFrom_ = moveCount_;
    if (renju_) {
        UpdateLines<true, false>(cell, kEmpty);
    } else {
        UpdateLines<false, false>(cell, kEmpty);
    }
    for (int d = 0; d < 4; ++d) {
        const uint32_t code = CodeAt(cell, d);
        shape_[cell].pair[d] = PatternTable::PairOf(table_.Black(code, renju_), table_.White(code));
    }
    RebuildCell(cell);
}

int Board::Near(int cell) const {
    if (!IsBoardCell(cell)) {
        return 0;
    }
    const int x = CellX(cell);
    const int y = CellY(cell);
    int count = 0;
    for (int row = std::max(0, y - 2); row <= std::min(kBoardSize - 1, y + 2); ++row) {
        count += std::popcount((static_cast<uint32_t>(stoneRows_[row]) << 2 >> x) & 0x1Fu);
    }
    return count;
}

void Board::Region(int margin, int& x0, int& y0, int& x1, int& y1) const {
    if (moveCount_ == 0) {
        x0 = x1 = y0 = y1 = kBoardSize / 2;
        return;
    }
    x0 = std::max(0, box_[0] - margin);
    y0 = std::max(0, box_[1] - margin);
    x1 = std::min(kBoardSize - 1, box_[2] + margin);
    y1 = std::min(kBoardSize - 1, box_[3] + margin);
}

int Board::FindFive(Color c) const {
    if (FlagCount(kFlagFive, c) == 0) {
        return kNoMove;
    }
    // A five needs four own stones within four cells on a line, so the cell
    // has one within two: only near cells are looked at, in cell order.
    const int slot = ColorSlot(c);
    for (int y = 0; y < kBoardSize; ++y) {
        for (unsigned bits = NearRow(y); bits != 0; bits &= bits - 1) {
            const int cell = CellIndex(std::countr_zero(bits), y);
            if (shape_[cell].flags[slot] & kFlagFive) {
                return cell;
            }
        }
    }
    return kNoMove;
}

bool Board::IsForbidden(int cell) {
    if (!renju_ || !IsBoardCell(cell) || cells_[cell] != kEmpty) {
        return false;
    }
    const uint8_t flags = shape_[cell].flags[0];
    if (flags & kFlagFive) {
        return false;
    }
    if (flags & kFlagForbidden) {
        return true;
    }
    if (!(flags & kFlagSuspect)) {
        return false;
    }

    // Two or more open threes by shape: count only those that can still become
    // a straight four on a point that is not itself forbidden.
    uint8_t before[4];
    for (int d = 0; d < 4; ++d) {
        before[d] = Pat(cell, d, kBlack);
    }
    const Color side = side_;
    Place(cell, kBlack);
    int real = 0;
    for (int d = 0; d < 4 && real < 2; ++d) {
        if (before[d] == kF3 && IsRealThree(cell, d)) {
            ++real;
        }
    }
    Undo();
    side_ = side;
    return real >= 2;
}

bool Board::IsRealThree(int cell, int dir) {
    const int step = kDirStep[dir];
    for (int sign = -1; sign <= 1; sign += 2) {
        for (int k = 1; k <= 4; ++k) {
            const int j = cell + sign * k * step;
            const uint8_t v = cells_[j];
            if (v == kBlack) {
                continue;
            }
            if (v == kEmpty && Pat(j, dir, kBlack) == kF4 && !IsForbidden(j)) {
                return true;
            }
            // Anything but an own stone ends the run that the four must extend.
            break;
        }
    }
    return false;
}

bool Board::IsLegal(int cell, Color c) {
    if (!IsBoardCell(cell) || cells_[cell] != kEmpty) {
        return false;
    }
    return c != kBlack || !IsForbidden(cell);
}

}  // namespace qipan::gomoku
