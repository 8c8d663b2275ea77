/*
 * Converts between encoded moves and four-character coordinate text; both directions flip the row,
 * because rank 0 in the text is row 9 on the board.
 */
#include "xiangqi/core/Notation.h"

namespace xq {

std::string moveToText(Move m) {
    const Square from = moveFrom(m);
    const Square to = moveTo(m);
    if (!onBoard(from) || !onBoard(to)) {
        return "0000";
    }
    std::string s;
    s += static_cast<char>('a' + columnOf(from));
    s += static_cast<char>('0' + 9 - rowOf(from));
    s += static_cast<char>('a' + columnOf(to));
    s += static_cast<char>('0' + 9 - rowOf(to));
    return s;
}

Move textToMove(std::string_view text) {
    if (text.size() != 4) {
        return kNoMove;
    }
    auto square = [](char f, char r) -> Square {
        if (f < 'a' || f > 'i' || r < '0' || r > '9') {
            return 0;
        }
        return makeSquare(f - 'a', 9 - (r - '0'));
    };
    const Square from = square(text[0], text[1]);
    const Square to = square(text[2], text[3]);
    // Square 0 is the lambda's failure value, so a bad character ends here together with a move
    // that stays on its point.
    if (!from || !to || from == to) {
        return kNoMove;
    }
    return encodeMove(from, to);
}

}  // namespace xq
