/*
 * Converts between zero-based points and their letter-and-number text, with one bounds test
 * deciding in both directions what counts as a point.
 */
#include "game/notation/GomokuNotation.h"

#include <cctype>

namespace qipan::notation {

bool OnGomokuBoard(GomokuPoint point) {
    return point.column >= 0 && point.column < kGomokuSize && point.row >= 0 &&
           point.row < kGomokuSize;
}

std::string GomokuText(GomokuPoint point) {
    if (!OnGomokuBoard(point)) {
        return {};
    }
    return static_cast<char>('A' + point.column) + std::to_string(point.row + 1);
}

std::optional<GomokuPoint> ParseGomoku(std::string_view text) {
    // At most two digits follow the letter, so the number can't overflow.
    if (text.size() < 2 || text.size() > 3) {
        return std::nullopt;
    }
    // A character before 'A' gives a negative column, which the board check below refuses.
    const std::int32_t column = std::toupper(static_cast<unsigned char>(text[0])) - 'A';
    std::int32_t number = 0;
    for (const char digit : text.substr(1)) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        number = number * 10 + (digit - '0');
    }
    // Refuses leading zeros, so "H08" is not another spelling of H8.
    if (text[1] == '0') {
        return std::nullopt;
    }
    const GomokuPoint point{column, number - 1};
    if (!OnGomokuBoard(point)) {
        return std::nullopt;
    }
    return point;
}

}  // namespace qipan::notation
