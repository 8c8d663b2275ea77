// The position: stones on the 15 x 15 board, the side to move, the move
// history, and line shapes kept up to date on every stone placed or removed
// (neighbour codes, per-direction patterns, per-cell flags and values).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/PatternTable.h"
#include "core/Types.h"
#include "core/Zobrist.h"

namespace qipan::gomoku {

class Board {
 public:
  Board();

  // Empties the board; Black to move. The rule setting is kept.
  void Reset();
  // Switches the renju rule for Black; the position is kept.
  void SetRenju(bool on);
  bool Renju() const { return renju_; }

  // Puts a stone of colour `c` on an empty board cell; the side to move
  // becomes the other colour. Returns false (and changes nothing) otherwise.
  bool Place(int cell, Color c);
  // Puts a stone of the side to move.
  bool Play(int cell) { return Place(cell, side_); }
  // Removes the last stone placed; nothing on an empty history.
  void Undo();

  Color At(int cell) const { return static_cast<Color>(cells_[cell]); }
  bool IsEmptyCell(int cell) const {
    return cell >= 0 && cell < kCellCount && cells_[cell] == kEmpty;
  }
  Color SideToMove() const { return side_; }
  void SetSideToMove(Color c) { side_ = c; }
  int MoveCount() const { return moveCount_; }
  int MoveAt(int i) const { return history_[i].cell; }
  Color ColorAt(int i) const { return history_[i].color; }
  int LastMove() const { return moveCount_ > 0 ? history_[moveCount_ - 1].cell : kNoMove; }
  uint64_t Key() const { return side_ == kWhite ? key_ ^ kZobristWhiteToMove : key_; }

  Pattern Pat(int cell, int dir, Color c) const {
    return static_cast<Pattern>(pat_[cell][dir][ColorSlot(c)]);
  }
  uint8_t Flags(int cell, Color c) const { return flags_[cell][ColorSlot(c)]; }
  int Value(int cell, Color c) const { return value_[cell][ColorSlot(c)]; }
  int ValueSum(Color c) const { return valueSum_[ColorSlot(c)]; }
  // Number of empty cells carrying the given flag for colour c.
  int FlagCount(CellFlag flag, Color c) const;
  int Near(int cell) const { return near_[cell]; }

  // Renju rule: playing Black on this empty cell is forbidden (overline,
  // double four, or double three counting only real threes). False when the
  // rule is off or the cell is not empty.
  bool IsForbidden(int cell);
  // An empty board cell the colour may play (Black avoids forbidden points).
  bool IsLegal(int cell, Color c);

  // The region that can hold shapes: the stones' bounding box grown by
  // `margin`, clipped to the board. Empty board: the centre only.
  void Region(int margin, int& x0, int& y0, int& x1, int& y1) const;
  // First empty cell in the region where colour c makes five; kNoMove if none.
  int FindFive(Color c) const;

  static bool IsBoardCell(int cell) {
    if (cell < 0 || cell >= kCellCount) return false;
    return OnBoard(CellX(cell), CellY(cell));
  }

 private:
  struct Record {
    int16_t cell;
    Color color;
    uint8_t box[4];
    // Undo-log entries of this move start here (see `exactFrom_`).
    int32_t logStart;
    // The cell's own summary and the board totals before the stone.
    uint8_t ownFlags[2];
    int16_t ownValue[2];
    std::array<int, 2> valueSum;
    std::array<std::array<int, kFlagKinds>, 2> flagCount;
  };
  // One line shape changed by a stone, with what it replaced.
  struct Change {
    int16_t cell;
    uint8_t dir;
    uint8_t slot;
    uint8_t pattern;
    uint8_t flags;
    int16_t value;
    uint32_t packed;
    int32_t raw;
  };
  // A stone changes at most two slots of 40 neighbours.
  static constexpr int kMaxChangesPerMove = 80;

  // Hot path of every stone placed or removed: always inlined. With `Log`
  // every changed shape is recorded for the undo.
  template <bool Log>
  [[gnu::always_inline]] inline void RefreshLine(int cell, int dir);
  void RebuildCell(int cell);
  [[gnu::always_inline]] inline void Summarize(int cell, int slot);
  [[gnu::always_inline]] inline void SetCellSummary(int cell, int slot, uint8_t flags, int value);
  void Recompute();
  bool IsRealThree(int cell, int dir);

  const PatternTable& table_;
  bool renju_ = false;
  Color side_ = kBlack;
  int moveCount_ = 0;
  uint64_t key_ = 0;
  uint8_t box_[4] = {kBoardSize, kBoardSize, 0, 0};  // min x, min y, max x, max y

  std::array<uint8_t, kCellCount> cells_{};
  std::array<uint8_t, kCellCount> near_{};
  std::array<std::array<uint32_t, 4>, kCellCount> code_{};
  std::array<std::array<std::array<uint8_t, 2>, 4>, kCellCount> pat_{};
  // Per empty cell and colour: the four patterns' counts packed in 4-bit
  // fields (fives, fours, straight fours, open threes, broken shapes) and
  // the sum of their values, kept in step with pat_.
  std::array<std::array<uint32_t, 2>, kCellCount> packed_{};
  std::array<std::array<int32_t, 2>, kCellCount> raw_{};
  std::array<std::array<uint8_t, 2>, kCellCount> flags_{};
  std::array<std::array<int16_t, 2>, kCellCount> value_{};
  std::array<int, 2> valueSum_{};
  std::array<std::array<int, kFlagKinds>, 2> flagCount_{};
  std::array<Record, kMaxMoves + 1> history_{};
  // Undo log: moves from index exactFrom_ on have their changes logged and
  // are undone by restoring them; earlier ones (placed before a rule change
  // rebuilt the shapes) are undone by recomputing the lines.
  std::vector<Change> log_;
  int logTop_ = 0;
  int exactFrom_ = 0;
};

}  // namespace qipan::gomoku
