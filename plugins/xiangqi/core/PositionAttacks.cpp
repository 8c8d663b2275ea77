// Position: attacks on a square and the legality of a move.
#include "xiangqi/core/Position.h"

#include "xiangqi/core/PositionTables.h"

namespace qipan::xiangqi {

// Looks outward from sq instead of generating the other side's moves. It reads only board_, not
// the slots, so KingSafeAfter can call it on a board with a move tried out. The off-board border
// ends each walk.
bool Position::IsAttacked(Square sq, Side by) const {
    const int tag = SideTag(by);
    const int chariot = MakePiece(by, Chariot);
    const int cannon = MakePiece(by, Cannon);
    const int king = MakePiece(by, King);
    const bool targetIsKing = KindOf(board_[sq]) == King && board_[sq] != kEmpty;
    // Lines: chariots, cannons over one screen, and the facing general.
    for (int d : kOrthogonal) {
        Square s = sq + d;
        while (board_[s] == kEmpty) {
            s += d;
        }
        const int first = board_[s];
        if (first == kOffBoard) {
            continue;
        }
        if (first == chariot) {
            return true;
        }
        if (first == king && targetIsKing && (d == 16 || d == -16)) {
            return true;
        }
        // The first piece is now the screen, whichever side owns it; the next piece behind it has
        // to be a cannon.
        s += d;
        while (board_[s] == kEmpty) {
            s += d;
        }
        if (board_[s] == cannon) {
            return true;
        }
    }
    // Horses: the leg next to the horse is the diagonal neighbour of sq.
    const int horse = MakePiece(by, Horse);
    for (int d : kDiagonal) {
        const Square leg = sq + d;
        if (board_[leg] != kEmpty) {
            continue;
        }
        // Splits the diagonal step into its column and row parts. For d = 15 they are -1 and 16,
        // so a horse is looked for at sq + 14 and sq + 31.
        const int dx = (d == -17 || d == 15) ? -1 : 1;
        const int dy = d - dx;
        if (board_[leg + dx] == horse || board_[leg + dy] == horse) {
            return true;
        }
    }
    // Soldiers.
    const int soldier = MakePiece(by, Soldier);
    // A soldier attacks the point ahead of it, so look one step back from sq.
    if (board_[sq - Forward(by)] == soldier) {
        return true;
    }
    for (int side : {-1, 1}) {
        const Square p = sq + side;
        if (board_[p] == soldier && !OnOwnHalf(by, p)) {
            return true;
        }
    }
    (void)tag;
    return false;
}

// Tries the move on board_ alone and puts both squares back before returning. The slots are not
// updated, so a moving general has to be looked for on its target square.
bool Position::KingSafeAfter(Move m) const {
    const Square from = MoveFrom(m);
    const Square to = MoveTo(m);
    auto& board = const_cast<std::array<std::uint8_t, 256>&>(board_);
    const std::uint8_t piece = board[from];
    const std::uint8_t captured = board[to];
    board[to] = piece;
    board[from] = kEmpty;
    const Side us = SideOf(piece);
    const Square king = KindOf(piece) == King ? to : KingSquare(us);
    const bool safe = !IsAttacked(king, Opposite(us));
    board[from] = piece;
    board[to] = captured;
    return safe;
}

bool Position::IsLegal(Move m) const {
    return LegalWith(m, InCheck());
}

// Skips the full test when the move cannot uncover an attack. Without a check, only a move that
// leaves or enters the general's file or rank, or leaves a diagonal neighbour that may block a
// horse, can do so. Passing false while in check would let through moves that ignore the check.
bool Position::LegalWith(Move m, bool checked) const {
    const Square from = MoveFrom(m);
    const Square to = MoveTo(m);
    const int piece = board_[from];
    if (KindOf(piece) != King) {
        const Square k = KingSquare(SideOf(piece));
        const int kf = FileOf(k);
        const int kr = RankOf(k);
        const int diff = from - k;
        const bool nearLines = FileOf(from) == kf || RankOf(from) == kr || FileOf(to) == kf ||
                               RankOf(to) == kr || diff == 15 || diff == 17 || diff == -15 ||
                               diff == -17;
        if (!nearLines && !checked) {
            return true;
        }
    }
    return KingSafeAfter(m);
}

bool Position::CanCaptureLegally(Square sq, Side by) const {
    MoveList list;
    const int base = by == Red ? 0 : 16;
    for (int slot = base; slot < base + 16; ++slot) {
        const Square from = slotSquare_[slot];
        if (from) {
            GenerateFrom(from, list, true);
        }
    }
    for (Move m : list) {
        // The side may be the one not to move and its check state is not known here, so each
        // capture gets the full test.
        if (MoveTo(m) == sq && KingSafeAfter(m)) {
            return true;
        }
    }
    return false;
}

}  // namespace qipan::xiangqi
