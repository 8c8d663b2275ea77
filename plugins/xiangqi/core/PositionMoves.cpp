// Position: move generation and the pseudo-legality test.
#include "xiangqi/core/Position.h"

#include "xiangqi/core/PositionTables.h"

namespace qipan::xiangqi {

// Adds the moves of one piece, going by the piece's own side and not by side_, so
// CanCaptureLegally can use it for either side. Whether the own general is left attacked is not
// looked at here; the legality tests do that.
void Position::GenerateFrom(Square from, MoveList& list, bool capturesOnly) const {
    const int piece = board_[from];
    const Side us = SideOf(piece);
    const int ourTag = SideTag(us);
    const int theirTag = SideTag(Opposite(us));
    auto target = [&](Square to) {
        const int t = board_[to];
        if (t == kEmpty) {
            if (!capturesOnly) {
                list.Add(EncodeMove(from, to));
            }
        } else if (t & theirTag) {
            // The off-board mark is ruled out by itself, so a border square is not taken for an
            // enemy piece. Own pieces match neither branch.
            if (t != kOffBoard) {
                list.Add(EncodeMove(from, to));
            }
        }
    };
    switch (KindOf(piece)) {
        case King:
            for (int d : kOrthogonal) {
                const Square to = from + d;
                if (InPalace(us, to)) {
                    target(to);
                }
            }
            break;
        case Advisor:
            for (int d : kDiagonal) {
                const Square to = from + d;
                if (InPalace(us, to)) {
                    target(to);
                }
            }
            break;
        case Elephant:
            for (int d : kDiagonal) {
                const Square eye = from + d;
                // The midpoint must be free or the elephant is blocked; adding d once more gives
                // the landing point.
                if (board_[eye] != kEmpty) {
                    continue;
                }
                const Square to = eye + d;
                if (board_[to] != kOffBoard && OnOwnHalf(us, to)) {
                    target(to);
                }
            }
            break;
        case Horse:
            for (int j = 0; j < 8; ++j) {
                // Two jumps share each leg: with the square at -16 occupied, both -33 and -31 are
                // lost. A leg off the board is not empty and blocks as well.
                if (board_[from + kHorseLeg[j]] != kEmpty) {
                    continue;
                }
                target(from + kHorseJump[j]);
            }
            break;
        case Chariot:
            for (int d : kOrthogonal) {
                Square to = from + d;
                while (board_[to] == kEmpty) {
                    if (!capturesOnly) {
                        list.Add(EncodeMove(from, to));
                    }
                    to += d;
                }
                if (board_[to] & theirTag && board_[to] != kOffBoard) {
                    list.Add(EncodeMove(from, to));
                }
            }
            break;
        case Cannon:
            for (int d : kOrthogonal) {
                Square to = from + d;
                while (board_[to] == kEmpty) {
                    if (!capturesOnly) {
                        list.Add(EncodeMove(from, to));
                    }
                    to += d;
                }
                if (board_[to] == kOffBoard) {
                    continue;
                }
                // The first piece is the screen, whichever side owns it. Only the next piece
                // beyond it can be captured, and empty points past the screen are no targets.
                to += d;
                while (board_[to] == kEmpty) {
                    to += d;
                }
                if (board_[to] & theirTag && board_[to] != kOffBoard) {
                    list.Add(EncodeMove(from, to));
                }
            }
            break;
        case Soldier:
            target(from + Forward(us));
            // Sideways steps open up once the soldier has crossed the river. On the last row the
            // forward step hits the border and target drops it.
            if (!OnOwnHalf(us, from)) {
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

void Position::Generate(MoveList& list) const {
    const int base = side_ == Red ? 0 : 16;
    for (int slot = base; slot < base + 16; ++slot) {
        const Square sq = slotSquare_[slot];
        // A captured piece leaves square 0 in its slot.
        if (sq) {
            GenerateFrom(sq, list, false);
        }
    }
}

void Position::GenerateCaptures(MoveList& list) const {
    const int base = side_ == Red ? 0 : 16;
    for (int slot = base; slot < base + 16; ++slot) {
        const Square sq = slotSquare_[slot];
        if (sq) {
            GenerateFrom(sq, list, true);
        }
    }
}

void Position::GenerateLegal(MoveList& list) const {
    MoveList pseudo;
    Generate(pseudo);
    // One check test serves the whole list and lets LegalWith pass moves away from the general
    // without trying them.
    const bool checked = InCheck();
    for (Move m : pseudo) {
        if (LegalWith(m, checked)) {
            list.Add(m);
        }
    }
}

bool Position::IsPseudoLegal(Move m) const {
    const Square from = MoveFrom(m);
    const Square to = MoveTo(m);
    // The board is not read before m and both of its squares have passed.
    if (m < 0 || m > 0xFFFF || !OnBoard(from) || !OnBoard(to)) {
        return false;
    }
    const int piece = board_[from];
    if (piece == kEmpty || SideOf(piece) != side_) {
        return false;
    }
    MoveList list;
    // Generating the piece's moves and looking for m keeps this test in step with Generate, with
    // no second copy of the movement rules.
    GenerateFrom(from, list, false);
    for (Move x : list) {
        if (x == m) {
            return true;
        }
    }
    return false;
}

}  // namespace qipan::xiangqi
