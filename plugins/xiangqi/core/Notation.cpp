/*
 * Converts moves to and from four-character coordinate text, checking the squares but not the
 * rules of movement.
 */
#include "xiangqi/core/Notation.h"

namespace qipan::xiangqi {

std::string MoveToText(Move m) {
    const Square from = MoveFrom(m);
    const Square to = MoveTo(m);
    if (!OnBoard(from) || !OnBoard(to)) {
        return "0000";
    }
    std::string s;
    s += static_cast<char>('a' + ColumnOf(from));
    // Rows count down from the top and ranks up from red's side: row 7 gives rank 2, as in "h2e2".
    s += static_cast<char>('0' + 9 - RowOf(from));
    s += static_cast<char>('a' + ColumnOf(to));
    s += static_cast<char>('0' + 9 - RowOf(to));
    return s;
}

Move TextToMove(std::string_view text) {
    if (text.size() != 4) {
        return kNoMove;
    }
    auto square = [](char f, char r) -> Square {
        if (f < 'a' || f > 'i' || r < '0' || r > '9') {
            // Square 0 is off the board, so it can mark a bad coordinate.
            return 0;
        }
        return MakeSquare(f - 'a', 9 - (r - '0'));
    };
    const Square from = square(text[0], text[1]);
    const Square to = square(text[2], text[3]);
    if (!from || !to || from == to) {
        return kNoMove;
    }
    return EncodeMove(from, to);
}

}  // namespace qipan::xiangqi
