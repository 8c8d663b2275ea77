#include "core/Board.h"

#include <algorithm>
#include <bit>


namespace qipan::gomoku {
namespace {

// Worth of one line shape as a potential move, used by the evaluation and by
// move ordering.
constexpr int16_t kPatternValue[kPatternCount] = {
    0,     // kDead
    0,     // kOverline
    0,     // kDoubleFourLine
    1,     // kB1
    4,     // kF1
    8,     // kB2
    30,    // kF2
    30,    // kB3
    120,   // kF3
    150,   // kB4
    1000,  // kF4
    10000  // kF5
};

// Pattern counts packed in 4-bit fields: fives, fours, straight fours, open
// threes, broken shapes (overline or two fours on one line).
constexpr uint32_t kPatternPack[kPatternCount] = {
    0, 1u << 16, 1u << 16, 0, 0, 0, 0, 0, 1u << 12, 1u << 4, (1u << 4) | (1u << 8), 1u};

constexpr int kComboFourThree = 1500;  // four plus open three, or two fours
constexpr int kComboDoubleThree = 600;

int FlagBit(CellFlag flag) { return std::countr_zero(static_cast<unsigned>(flag)); }

}  // namespace

Board::Board() : table_(PatternTable::Get()), log_(static_cast<std::size_t>(kMaxMoves) * kMaxChangesPerMove) {
  Reset();
}

void Board::Reset() {
  cells_.fill(kWall);
  for (int y = 0; y < kBoardSize; ++y) {
    for (int x = 0; x < kBoardSize; ++x) cells_[CellIndex(x, y)] = kEmpty;
  }
  near_.fill(0);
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
  if (on == renju_) return;
  renju_ = on;
  Recompute();
}

void Board::Recompute() {
  // Logged changes no longer match the rebuilt shapes.
  exactFrom_ = moveCount_;
  logTop_ = 0;
  for (auto& codes : code_) codes.fill(0);
  for (auto& cell : flags_) cell.fill(0);
  for (auto& cell : value_) cell.fill(0);
  valueSum_.fill(0);
  for (auto& counts : flagCount_) counts.fill(0);
  for (int y = 0; y < kBoardSize; ++y) {
    for (int x = 0; x < kBoardSize; ++x) {
      const int cell = CellIndex(x, y);
      for (int d = 0; d < 4; ++d) {
        uint32_t code = 0;
        for (int k = -5; k <= 5; ++k) {
          if (k == 0) continue;
          const int j = cell + k * kDirStep[d];
          code |= static_cast<uint32_t>(cells_[j]) << (2 * PatternTable::Slot(k));
        }
        code_[cell][d] = code;
        pat_[cell][d][0] = table_.Black(code, renju_);
        pat_[cell][d][1] = table_.White(code);
      }
      if (cells_[cell] == kEmpty) RebuildCell(cell);
    }
  }
}

int Board::FlagCount(CellFlag flag, Color c) const {
  return flagCount_[ColorSlot(c)][FlagBit(flag)];
}

void Board::SetCellSummary(int cell, int slot, uint8_t flags, int value) {
  const uint8_t old = flags_[cell][slot];
  if (old != flags) {
    for (unsigned changed = old ^ flags; changed != 0; changed &= changed - 1) {
      const int bit = std::countr_zero(changed);
      flagCount_[slot][bit] += (flags >> bit) & 1u ? 1 : -1;
    }
    flags_[cell][slot] = flags;
  }
  valueSum_[slot] += value - value_[cell][slot];
  value_[cell][slot] = static_cast<int16_t>(value);
}

void Board::Summarize(int cell, int slot) {
  const uint32_t packed = packed_[cell][slot];
  if (packed == 0) {  // no three or better on any line: the common case
    SetCellSummary(cell, slot, 0, raw_[cell][slot]);
    return;
  }
  const int fives = static_cast<int>(packed & 15u);
  const int fours = static_cast<int>((packed >> 4) & 15u);
  const int openFours = static_cast<int>((packed >> 8) & 15u);
  const int threes = static_cast<int>((packed >> 12) & 15u);
  const int broken = static_cast<int>((packed >> 16) & 15u);
  const bool renjuBlack = slot == 0 && renju_;
  if (renjuBlack && !fives && (broken || fours >= 2)) {
    SetCellSummary(cell, slot, kFlagForbidden, 0);
    return;
  }
  uint8_t flags = fives ? kFlagFive : 0;
  if (fours) flags |= kFlagFour;
  if (openFours || fours >= 2) flags |= kFlagWin4;
  if (threes) flags |= kFlagThree;
  if (renjuBlack && !fives && threes >= 2) flags |= kFlagSuspect;
  int value = raw_[cell][slot];
  if (fours >= 2 || (fours && threes)) {
    value += kComboFourThree;
  } else if (threes >= 2) {
    value += kComboDoubleThree;
  }
  SetCellSummary(cell, slot, flags, value);
}

void Board::RebuildCell(int cell) {
  for (int slot = 0; slot < 2; ++slot) {
    uint32_t packed = 0;
    int raw = 0;
    for (int d = 0; d < 4; ++d) {
      const uint8_t p = pat_[cell][d][slot];
      packed += kPatternPack[p];
      raw += kPatternValue[p];
    }
    packed_[cell][slot] = packed;
    raw_[cell][slot] = raw;
    Summarize(cell, slot);
  }
}

template <bool Log>
void Board::RefreshLine(int cell, int dir) {
  const uint32_t code = code_[cell][dir];
  uint8_t black;
  uint8_t white;
  if (renju_) {
    black = table_.Black(code, true);
    white = table_.White(code);
  } else {
    const uint16_t pair = table_.FreePair(code);
    black = static_cast<uint8_t>(pair & 0xFFu);
    white = static_cast<uint8_t>(pair >> 8);
  }
  uint8_t& oldBlack = pat_[cell][dir][0];
  if (black != oldBlack) {
    if constexpr (Log) {
      log_[static_cast<std::size_t>(logTop_++)] =
          Change{static_cast<int16_t>(cell), static_cast<uint8_t>(dir), 0, oldBlack, flags_[cell][0],
                 value_[cell][0], packed_[cell][0], raw_[cell][0]};
    }
    packed_[cell][0] += kPatternPack[black] - kPatternPack[oldBlack];
    raw_[cell][0] += kPatternValue[black] - kPatternValue[oldBlack];
    oldBlack = black;
    Summarize(cell, 0);
  }
  uint8_t& oldWhite = pat_[cell][dir][1];
  if (white != oldWhite) {
    if constexpr (Log) {
      log_[static_cast<std::size_t>(logTop_++)] =
          Change{static_cast<int16_t>(cell), static_cast<uint8_t>(dir), 1, oldWhite, flags_[cell][1],
                 value_[cell][1], packed_[cell][1], raw_[cell][1]};
    }
    packed_[cell][1] += kPatternPack[white] - kPatternPack[oldWhite];
    raw_[cell][1] += kPatternValue[white] - kPatternValue[oldWhite];
    oldWhite = white;
    Summarize(cell, 1);
  }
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
  for (int slot = 0; slot < 2; ++slot) {
    record.ownFlags[slot] = flags_[cell][slot];
    record.ownValue[slot] = value_[cell][slot];
  }
  record.valueSum = valueSum_;
  record.flagCount = flagCount_;
  const int x = CellX(cell);
  const int y = CellY(cell);
  box_[0] = static_cast<uint8_t>(std::min<int>(box_[0], x));
  box_[1] = static_cast<uint8_t>(std::min<int>(box_[1], y));
  box_[2] = static_cast<uint8_t>(std::max<int>(box_[2], x));
  box_[3] = static_cast<uint8_t>(std::max<int>(box_[3], y));

  cells_[cell] = c;
  key_ ^= ZobristKey(cell, c);
  SetCellSummary(cell, 0, 0, 0);
  SetCellSummary(cell, 1, 0, 0);
  for (int d = 0; d < 4; ++d) {
    const int step = kDirStep[d];
    for (int k = 1; k <= 5; ++k) {
      // The fifth cell out only matters to Black's exact-five shapes.
      const bool refresh = k < 5 || renju_;
      int j = cell + k * step;
      code_[j][d] |= static_cast<uint32_t>(c) << (2 * PatternTable::Slot(-k));
      if (refresh && cells_[j] == kEmpty) RefreshLine<true>(j, d);
      j = cell - k * step;
      code_[j][d] |= static_cast<uint32_t>(c) << (2 * PatternTable::Slot(k));
      if (refresh && cells_[j] == kEmpty) RefreshLine<true>(j, d);
    }
  }
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) ++near_[cell + dy * kStride + dx];
  }
  side_ = Opponent(c);
  return true;
}

void Board::Undo() {
  if (moveCount_ == 0) return;
  const Record& record = history_[--moveCount_];
  const int cell = record.cell;
  const Color c = record.color;
  std::copy(std::begin(record.box), std::end(record.box), std::begin(box_));
  cells_[cell] = kEmpty;
  key_ ^= ZobristKey(cell, c);
  if (moveCount_ >= exactFrom_) {
    // Logged move: put back what it changed, newest change first.
    for (int d = 0; d < 4; ++d) {
      const int step = kDirStep[d];
      for (int k = 1; k <= 5; ++k) {
        code_[cell + k * step][d] &= ~(3u << (2 * PatternTable::Slot(-k)));
        code_[cell - k * step][d] &= ~(3u << (2 * PatternTable::Slot(k)));
      }
    }
    for (int i = logTop_ - 1; i >= record.logStart; --i) {
      const Change& change = log_[static_cast<std::size_t>(i)];
      pat_[change.cell][change.dir][change.slot] = change.pattern;
      packed_[change.cell][change.slot] = change.packed;
      raw_[change.cell][change.slot] = change.raw;
      flags_[change.cell][change.slot] = change.flags;
      value_[change.cell][change.slot] = change.value;
    }
    logTop_ = record.logStart;
    for (int slot = 0; slot < 2; ++slot) {
      flags_[cell][slot] = record.ownFlags[slot];
      value_[cell][slot] = record.ownValue[slot];
    }
    valueSum_ = record.valueSum;
    flagCount_ = record.flagCount;
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) --near_[cell + dy * kStride + dx];
    }
    side_ = c;
    return;
  }
  exactFrom_ = moveCount_;
  for (int d = 0; d < 4; ++d) {
    const int step = kDirStep[d];
    for (int k = 1; k <= 5; ++k) {
      const bool refresh = k < 5 || renju_;
      int j = cell + k * step;
      code_[j][d] &= ~(3u << (2 * PatternTable::Slot(-k)));
      if (refresh && cells_[j] == kEmpty) RefreshLine<false>(j, d);
      j = cell - k * step;
      code_[j][d] &= ~(3u << (2 * PatternTable::Slot(k)));
      if (refresh && cells_[j] == kEmpty) RefreshLine<false>(j, d);
    }
  }
  // A rule switch rebuilt every cell's shapes with the stones of that time:
  // the cell's own lines are looked up again.
  for (int d = 0; d < 4; ++d) {
    const uint32_t code = code_[cell][d];
    pat_[cell][d][0] = table_.Black(code, renju_);
    pat_[cell][d][1] = table_.White(code);
  }
  RebuildCell(cell);
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) --near_[cell + dy * kStride + dx];
  }
  side_ = c;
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
  if (FlagCount(kFlagFive, c) == 0) return kNoMove;
  int x0, y0, x1, y1;
  Region(4, x0, y0, x1, y1);
  const int slot = ColorSlot(c);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const int cell = CellIndex(x, y);
      if (cells_[cell] == kEmpty && (flags_[cell][slot] & kFlagFive)) return cell;
    }
  }
  return kNoMove;
}

bool Board::IsForbidden(int cell) {
  if (!renju_ || !IsBoardCell(cell) || cells_[cell] != kEmpty) return false;
  const uint8_t flags = flags_[cell][0];
  if (flags & kFlagFive) return false;
  if (flags & kFlagForbidden) return true;
  if (!(flags & kFlagSuspect)) return false;

  // Two or more open threes by shape: count only those that can still become
  // a straight four on a point that is not itself forbidden.
  uint8_t before[4];
  for (int d = 0; d < 4; ++d) before[d] = pat_[cell][d][0];
  const Color side = side_;
  Place(cell, kBlack);
  int real = 0;
  for (int d = 0; d < 4 && real < 2; ++d) {
    if (before[d] == kF3 && IsRealThree(cell, d)) ++real;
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
      if (v == kBlack) continue;
      if (v == kEmpty && pat_[j][dir][0] == kF4 && !IsForbidden(j)) return true;
      // Anything but an own stone ends the run that the four must extend.
      break;
    }
  }
  return false;
}

bool Board::IsLegal(int cell, Color c) {
  if (!IsBoardCell(cell) || cells_[cell] != kEmpty) return false;
  return c != kBlack || !IsForbidden(cell);
}

}  // namespace qipan::gomoku
