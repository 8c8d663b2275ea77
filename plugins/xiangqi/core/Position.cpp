// Position: the board arrays, setting up and material.
#include "xiangqi/core/Position.h"

#include "xiangqi/core/Zobrist.h"

namespace qipan::xiangqi {

bool CanStandOn(int piece, Square sq) {
    if (!OnBoard(sq) || !IsPiece(piece)) {
        return false;
    }
    const Side s = SideOf(piece);
    const int c = ColumnOf(sq);
    const int r = RowOf(sq);
    switch (KindOf(piece)) {
        case King:
            return InPalace(s, sq);
        case Advisor: {
            const int centreRow = s == Red ? 8 : 1;
            // Column plus row must have the parity of the palace centre. For Red 4 + 8 is even, so
            // 3 + 9 passes and 4 + 9 fails.
            return InPalace(s, sq) && ((c + r) & 1) == ((4 + centreRow) & 1);
        }
        case Elephant: {
            const int d = s == Red ? 9 - r : r;
            // The halves of column and distance from the back row must add up to an odd number:
            // column 2 on the back row gives 1 + 0 and passes, column 4 gives 2 + 0 and fails.
            return OnOwnHalf(s, sq) && c % 2 == 0 && d % 2 == 0 && (c / 2 + d / 2) % 2 == 1;
        }
        case Soldier: {
            const int advance = s == Red ? 9 - r : r;  // 3 on the starting row
            if (advance < 3) {
                return false;
            }
            // A soldier cannot step sideways before the river, so it is still on one of the even
            // starting columns.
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
    SetStart();
}

void Position::Clear() {
    for (int sq = 0; sq < 256; ++sq) {
        board_[sq] = OnBoard(sq) ? kEmpty : kOffBoard;
    }
    slotAt_.fill(-1);
    // Square 0 means that the slot holds no piece; move generation skips such slots.
    slotSquare_.fill(0);
    counts_.fill(0);
    side_ = Red;
    key_ = 0;
    quietPlies_ = 0;
    history_.clear();
}

void Position::Put(Square sq, int piece, int slot) {
    board_[sq] = static_cast<std::uint8_t>(piece);
    slotAt_[sq] = static_cast<std::int8_t>(slot);
    slotSquare_[slot] = static_cast<std::uint8_t>(sq);
    ++counts_[piece];
    // MakeMove toggles the same numbers, so a position set up here and one reached by moves get
    // the same key.
    key_ ^= kZobrist.piece[piece - 8][sq];
}

void Position::SetStart() {
    const bool ok = SetFen(kStartFen);
    (void)ok;
}

bool Position::InsufficientMaterial() const {
    for (Side s : {Red, Black}) {
        for (Kind k : {Horse, Chariot, Cannon, Soldier}) {
            if (CountKind(s, k)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace qipan::xiangqi
