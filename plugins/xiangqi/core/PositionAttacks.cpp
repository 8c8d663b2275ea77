// Position: attacks on a square and the legality of a move.
#include "xiangqi/core/Position.h"

#include "xiangqi/core/PositionTables.h"

namespace xq {

// Looks outward from sq for a piece that could reach it, instead of generating the attacker's
// moves. It reads only board_, which lets kingSafeAfter call it on a board whose slots are not
// updated. The off-board border stops the line scans.
bool Position::isAttacked(Square sq, Side by) const {
    const int tag = sideTag(by);
    const int chariot = makePiece(by, Chariot);
    const int cannon = makePiece(by, Cannon);
    const int king = makePiece(by, King);
    const bool targetIsKing = kindOf(board_[sq]) == King && board_[sq] != kEmpty;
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
        // The first piece on the line, of either colour, is now the screen; only the next piece
        // behind it can be an attacking cannon.
        s += d;
        while (board_[s] == kEmpty) {
            s += d;
        }
        if (board_[s] == cannon) {
            return true;
        }
    }
    // Horses: the leg next to the horse is the diagonal neighbour of sq.
    const int horse = makePiece(by, Horse);
    for (int d : kDiagonal) {
        const Square leg = sq + d;
        if (board_[leg] != kEmpty) {
            continue;
        }
        // Splits the diagonal into its column and row step. For d = -17 the leg is sq-17, and the
        // horses that use it stand on sq-18 and sq-33.
        const int dx = (d == -17 || d == 15) ? -1 : 1;
        const int dy = d - dx;
        if (board_[leg + dx] == horse || board_[leg + dy] == horse) {
            return true;
        }
    }
    // Soldiers.
    const int soldier = makePiece(by, Soldier);
    // The attacker's forward step is subtracted to find the point from which its soldier would
    // advance onto sq.
    if (board_[sq - forward(by)] == soldier) {
        return true;
    }
    for (int side : {-1, 1}) {
        const Square p = sq + side;
        if (board_[p] == soldier && !onOwnHalf(by, p)) {
            return true;
        }
    }
    (void)tag;
    return false;
}

// Plays the move on board_ alone, tests the general and puts both squares back before returning.
// Slots, counts and key stay as they were, so nothing called in between may rely on them for the
// moved piece.
bool Position::kingSafeAfter(Move m) const {
    const Square from = moveFrom(m);
    const Square to = moveTo(m);
    auto& board = const_cast<std::array<std::uint8_t, 256>&>(board_);
    const std::uint8_t piece = board[from];
    const std::uint8_t captured = board[to];
    board[to] = piece;
    board[from] = kEmpty;
    const Side us = sideOf(piece);
    // The general's slot still holds the old square here, so a general's own move must be tested
    // at its destination.
    const Square king = kindOf(piece) == King ? to : kingSquare(us);
    const bool safe = !isAttacked(king, opposite(us));
    board[from] = piece;
    board[to] = captured;
    return safe;
}

bool Position::isLegal(Move m) const {
    return legalWith(m, inCheck());
}

bool Position::legalWith(Move m, bool checked) const {
    const Square from = moveFrom(m);
    const Square to = moveTo(m);
    const int piece = board_[from];
    if (kindOf(piece) != King) {
        const Square k = kingSquare(sideOf(piece));
        const int kf = fileOf(k);
        const int kr = rankOf(k);
        const int diff = from - k;
        // A move that touches neither the general's file or rank, nor leaves a diagonal neighbour,
        // where it may block a horse's leg, cannot expose the general. Destinations count too,
        // since a piece landing on a line can become a cannon's screen. When already in check the
        // shortcut does not apply, because the move must also answer the check.
        const bool nearLines = fileOf(from) == kf || rankOf(from) == kr || fileOf(to) == kf ||
                               rankOf(to) == kr || diff == 15 || diff == 17 || diff == -15 ||
                               diff == -17;
        if (!nearLines && !checked) {
            return true;
        }
    }
    return kingSafeAfter(m);
}

// Works for either side whatever the side to move, because generateFrom takes the colour from the
// piece itself.
bool Position::canCaptureLegally(Square sq, Side by) const {
    MoveList list;
    const int base = by == Red ? 0 : 16;
    for (int slot = base; slot < base + 16; ++slot) {
        const Square from = slotSquare_[slot];
        if (from) {
            generateFrom(from, list, true);
        }
    }
    for (Move m : list) {
        if (moveTo(m) == sq && kingSafeAfter(m)) {
            return true;
        }
    }
    return false;
}

}  // namespace xq
