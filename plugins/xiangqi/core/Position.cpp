// Position: the board arrays, setting up and material.
#include "xiangqi/core/Position.h"

#include "xiangqi/core/Zobrist.h"

namespace xq {

bool canStandOn(int piece, Square sq) {
    if (!onBoard(sq) || !isPiece(piece)) {
        return false;
    }
    const Side s = sideOf(piece);
    const int c = columnOf(sq);
    const int r = rowOf(sq);
    switch (kindOf(piece)) {
        case King:
            return inPalace(s, sq);
        case Advisor: {
            // The centre and the four corners of the palace share one square colour; comparing the
            // parity with the centre's leaves just those five points.
            const int centreRow = s == Red ? 8 : 1;
            return inPalace(s, sq) && ((c + r) & 1) == ((4 + centreRow) & 1);
        }
        case Elephant: {
            // Counts rows from the side's own back row, so one formula serves both sides. Columns
            // 2 and 6 pass at depths 0 and 4, columns 0, 4 and 8 at depth 2.
            const int d = s == Red ? 9 - r : r;
            return onOwnHalf(s, sq) && c % 2 == 0 && d % 2 == 0 && (c / 2 + d / 2) % 2 == 1;
        }
        case Soldier: {
            const int advance = s == Red ? 9 - r : r;  // 3 on the starting row
            if (advance < 3) {
                return false;
            }
            // Before the river a soldier cannot have moved sideways, so it must still be on one of
            // the even starting columns.
            if (advance < 5) {
                return c % 2 == 0;
            }
            return true;
        }
        default:
            return true;
    }
}

Position::Position() {
    history_.reserve(4096 + 2 * kMaxPly);
    setStart();
}

void Position::clear() {
    for (int sq = 0; sq < 256; ++sq) {
        board_[sq] = onBoard(sq) ? kEmpty : kOffBoard;
    }
    slotAt_.fill(-1);
    slotSquare_.fill(0);
    counts_.fill(0);
    side_ = Red;
    key_ = 0;
    quietPlies_ = 0;
    history_.clear();
}

// Keeps board, slot maps, counts and key in step for one new piece. It does not remove an earlier
// occupant, so the square and the slot must be free, as they are after clear().
void Position::put(Square sq, int piece, int slot) {
    board_[sq] = static_cast<std::uint8_t>(piece);
    slotAt_[sq] = static_cast<std::int8_t>(slot);
    slotSquare_[slot] = static_cast<std::uint8_t>(sq);
    ++counts_[piece];
    key_ ^= kZobrist.piece[piece - 8][sq];
}

void Position::setStart() {
    const bool ok = setFen(kStartFen);
    (void)ok;
}

bool Position::insufficientMaterial() const {
    for (Side s : {Red, Black}) {
        for (Kind k : {Horse, Chariot, Cannon, Soldier}) {
            if (countKind(s, k)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace xq
