// The position: stones on the 15 x 15 board, the side to move, the move
// history, and line shapes kept up to date on every stone placed or removed
// (lines of stones, per-direction patterns, per-cell flags and values).
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "gomoku/core/EvalWeights.h"
#include "gomoku/core/PatternTable.h"
#include "gomoku/core/Types.h"
#include "gomoku/core/Zobrist.h"

namespace qipan::gomoku {

class Board {
public:
    Board();

    // Empties the board; Black to move. The rule setting is kept.
    void Reset();
    // Switches the renju rule for Black; the position is kept.
    void SetRenju(bool on);
    bool Renju() const { return renju_; }
    // Which evaluation values EvalSum keeps (the rule's fitted ones unless
    // told); the position is kept.
    void SetEvalSet(EvalSet set);
    EvalSet GetEvalSet() const { return evalSet_; }
    const EvalTable& Evaluation() const { return EvalTableFor(renju_, evalSet_); }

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
        return static_cast<Pattern>((shape_[cell].pair[dir] >> (4 * ColorSlot(c))) & 15u);
    }
    uint8_t Flags(int cell, Color c) const { return shape_[cell].flags[ColorSlot(c)]; }
    int Value(int cell, Color c) const { return Half(shape_[cell].value, ColorSlot(c)); }
    // The evaluation's value sum of colour c: the empty cells' evaluation
    // values (the rule's EvalTableFor; what Value is by the ordering values).
    int EvalSum(Color c) const { return Half(evalSum_, ColorSlot(c)); }
    // Number of empty cells carrying the given flag for colour c.
    int FlagCount(CellFlag flag, Color c) const {
        return static_cast<int>(
            (flagCount_[ColorSlot(c)] >> (8 * std::countr_zero(static_cast<unsigned>(flag)))) &
            0xFFu);
    }
    // Number of stones in the 5 x 5 square around a board cell.
    int Near(int cell) const;
    // Bit x set: the empty cell (x, y) has a stone within two cells in every
    // direction (the cells that can take part in a shape). y in 0..14.
    uint16_t NearRow(int y) const { return static_cast<uint16_t>(nearRows_[y] & ~stoneRows_[y]); }

    // Renju rule: playing Black on this empty cell is forbidden (overline,
    // double four, or double three counting only real threes). False when the
    // rule is off or the cell is not empty.
    bool IsForbidden(int cell);
    // An empty board cell the colour may play (Black avoids forbidden points).
    bool IsLegal(int cell, Color c);

    // The region that can hold shapes: the stones' bounding box grown by
    // `margin`, clipped to the board. Empty board: the centre only.
    void Region(int margin, int& x0, int& y0, int& x1, int& y1) const;
    // First empty cell (in cell order) where colour c makes five; kNoMove if none.
    int FindFive(Color c) const;

    static bool IsBoardCell(int cell) {
        if (cell < 0 || cell >= kCellCount) {
            return false;
        }
        return OnBoard(CellX(cell), CellY(cell));
    }

private:
    // Two non-negative 32-bit quantities, Black's low and White's high, that
    // change together: one 64-bit addition of the two differences updates
    // both (the halves end in range, so borrows between them cancel out).
    static int Half(uint64_t both, int slot) {
        return static_cast<int>(static_cast<uint32_t>(both >> (32 * slot)));
    }

    // Everything kept per cell about its line shapes, both colours; one
    // 32-byte block, so a move saves and restores a neighbour's state with
    // two vector copies.
    struct alignas(32) Shape {
        // Per direction, Black's and White's pattern (PatternTable::PairOf).
        uint8_t pair[4];
        // The four patterns' counts per colour (PatternTable::PackedCounts),
        // Black in the low 16 bits, White in the high.
        uint32_t counts;
        // The cell's ordering value (the sum of the four patterns' values
        // with the combination bonus; 0 for a forbidden point) and its
        // evaluation value (the same by the rule's evaluation table), as
        // halves.
        uint64_t value;
        uint64_t eval;
        uint8_t flags[2];
        // The cell this block belongs to, so that a saved copy names its place.
        int16_t cell;
        uint8_t pad[4];
    };
    static_assert(sizeof(Shape) == 32);

    struct Record {
        int16_t cell;
        Color color;
        uint8_t box[4];
        // Undo-log entries of this move start here (see `exactFrom_`).
        int32_t logStart;
        // The board totals before the stone.
        uint64_t evalSum;
        std::array<uint64_t, 2> flagCount;
        std::array<uint16_t, kBoardSize> nearRows;
    };
    // A stone saves its own cell and at most 40 neighbours.
    static constexpr int kMaxChangesPerMove = 41;

    // Sets the stone bits `stone` (kEmpty to clear) at the cell in its four
    // lines and refreshes the shapes of the empty neighbours, saving each
    // first when `kSave`. The cell's own state is not touched.
    template <bool kRenju, bool kSave>
    void UpdateLines(int cell, uint32_t stone);
    // The code (PatternTable) of a board cell's neighbours along direction d.
    uint32_t CodeAt(int cell, int d) const;
    void RebuildCell(int cell);
    void Recompute();
    bool IsRealThree(int cell, int dir);

    const PatternTable& table_;
    bool renju_ = false;
    EvalSet evalSet_ = EvalSet::kFitted;
    int evalIndex_ = 0;  // the evaluation pair table in use (Board.cpp)
    Color side_ = kBlack;
    int moveCount_ = 0;
    uint64_t key_ = 0;
    uint8_t box_[4] = {kBoardSize, kBoardSize, 0, 0};  // min x, min y, max x, max y
    // Summary tables per colour: Black's follows the rule, White's is the free one.
    const uint8_t* summary_[2] = {nullptr, nullptr};

    std::array<uint8_t, kCellCount> cells_{};
    // Per board row: bit x set where a stone stands, and where one stands
    // within two cells (stones included).
    std::array<uint16_t, kBoardSize> stoneRows_{};
    std::array<uint16_t, kBoardSize> nearRows_{};
    // Every row, column and diagonal of the board as two bits per cell
    // (Color), the cells from position 10 on, five wall cells either side.
    static constexpr int kLineCount = 2 * kBoardSize + 2 * (2 * kBoardSize - 1);
    std::array<uint64_t, kLineCount> lines_{};
    std::array<Shape, kCellCount> shape_{};
    uint64_t evalSum_ = 0;  // evaluation values of all cells, halves as in Shape
    // Per colour: the number of empty cells carrying each flag, one byte per
    // flag bit (a count never exceeds the 225 board cells).
    std::array<uint64_t, 2> flagCount_{};
    std::array<Record, kMaxMoves + 1> history_{};
    // Undo log: the state of the cells a move changed, from before it. Moves
    // from index exactFrom_ on are undone by restoring it; earlier ones
    // (placed before a rule change rebuilt the shapes) by recomputing lines.
    std::vector<Shape> logShape_;
    int logTop_ = 0;
    int exactFrom_ = 0;
};

}  // namespace qipan::gomoku
