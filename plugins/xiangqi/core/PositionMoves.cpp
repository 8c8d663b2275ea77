// Position: move generation and the pseudo-legality test.
#include "xiangqi/core/Position.h"

#include "xiangqi/core/PositionTables.h"

namespace xq {

// Appends the moves of one piece, leaving attacks on the own general to the legality test. The
// side comes from the piece and not from side_, which canCaptureLegally relies on. The from square
// must hold a piece.
void Position::generateFrom(Square from, MoveList& list, bool capturesOnly) const {
    const int piece = board_[from];
    const Side us = sideOf(piece);
    const int ourTag = sideTag(us);
    const int theirTag = sideTag(opposite(us));
    auto target = [&](Square to) {
        const int t = board_[to];
        if (t == kEmpty) {
            if (!capturesOnly) {
                list.add(encodeMove(from, to));
            }
        } else if (t & theirTag) {
            // The border needs its own test, so that an off-board code sharing a bit with the
            // enemy tag does not count as a capture.
            if (t != kOffBoard) {
                list.add(encodeMove(from, to));
            }
        }
    };
    switch (kindOf(piece)) {
        case King:
            for (int d : kOrthogonal) {
                const Square to = from + d;
                // Only the palace limits the general here; stepping into the other general's open
                // file is refused later by isAttacked.
                if (inPalace(us, to)) {
                    target(to);
                }
            }
            break;
        case Advisor:
            for (int d : kDiagonal) {
                const Square to = from + d;
                if (inPalace(us, to)) {
                    target(to);
                }
            }
            break;
        case Elephant:
            for (int d : kDiagonal) {
                // The elephant moves two diagonal steps, and a piece of either colour on the point
                // between blocks it.
                const Square eye = from + d;
                if (board_[eye] != kEmpty) {
                    continue;
                }
                const Square to = eye + d;
                if (board_[to] != kOffBoard && onOwnHalf(us, to)) {
                    target(to);
                }
            }
            break;
        case Horse:
            for (int j = 0; j < 8; ++j) {
                // Leg and jump share the index: entry 4 tests the point to the left (-1) for the
                // jump two left and one up (-18).
                if (board_[from + kHorseLeg[j]] != kEmpty) {
                    continue;
                }
                target(from + kHorseJump[j]);
            }
            break;
        case Chariot:
            for (int d : kOrthogonal) {
                Square to = from + d;
                // The border is not kEmpty, so the slide ends at the board's edge without a range
                // check.
                while (board_[to] == kEmpty) {
                    if (!capturesOnly) {
                        list.add(encodeMove(from, to));
                    }
                    to += d;
                }
                if (board_[to] & theirTag && board_[to] != kOffBoard) {
                    list.add(encodeMove(from, to));
                }
            }
            break;
        case Cannon:
            for (int d : kOrthogonal) {
                Square to = from + d;
                while (board_[to] == kEmpty) {
                    if (!capturesOnly) {
                        list.add(encodeMove(from, to));
                    }
                    to += d;
                }
                if (board_[to] == kOffBoard) {
                    continue;
                }
                // Steps over the screen. Empty points beyond it are not moves, since a cannon
                // passes a screen only to capture.
                to += d;
                while (board_[to] == kEmpty) {
                    to += d;
                }
                if (board_[to] & theirTag && board_[to] != kOffBoard) {
                    list.add(encodeMove(from, to));
                }
            }
            break;
        case Soldier:
            // On the last row this point is off the board and target() drops it, so the soldier
            // can only move sideways there.
            target(from + forward(us));
            if (!onOwnHalf(us, from)) {
                if (board_[from - 1] != kOffBoard) {
                    target(from - 1);
                }
                if (board_[from + 1] != kOffBoard) {
                    target(from + 1);
                }
            }
            break;
    }
    (void)ourTag;
}

// Walks the slots of the side to move, so the cost follows the pieces and not the board. Moves are
// appended; the list is not cleared first.
void Position::generate(MoveList& list) const {
    const int base = side_ == Red ? 0 : 16;
    for (int slot = base; slot < base + 16; ++slot) {
        const Square sq = slotSquare_[slot];
        if (sq) {
            generateFrom(sq, list, false);
        }
    }
}

void Position::generateCaptures(MoveList& list) const {
    const int base = side_ == Red ? 0 : 16;
    for (int slot = base; slot < base + 16; ++slot) {
        const Square sq = slotSquare_[slot];
        if (sq) {
            generateFrom(sq, list, true);
        }
    }
}

void Position::generateLegal(MoveList& list) const {
    MoveList pseudo;
    generate(pseudo);
    // One check test serves the whole list, as the position does not change between the moves.
    const bool checked = inCheck();
    for (Move m : pseudo) {
        if (legalWith(m, checked)) {
            list.add(m);
        }
    }
}

bool Position::isPseudoLegal(Move m) const {
    const Square from = moveFrom(m);
    const Square to = moveTo(m);
    // The squares must be on the board before the from square is used to read a piece.
    if (m < 0 || m > 0xFFFF || !onBoard(from) || !onBoard(to)) {
        return false;
    }
    const int piece = board_[from];
    if (piece == kEmpty || sideOf(piece) != side_) {
        return false;
    }
    MoveList list;
    // Comparing with the generator's own output means the movement rules live in one place and the
    // two cannot disagree.
    generateFrom(from, list, false);
    for (Move x : list) {
        if (x == m) {
            return true;
        }
    }
    return false;
}

}  // namespace xq
