// GomokuNotation: a point of the 15 x 15 Gomoku board as text, "H8": the
// column letter A..O from the left, the row number 1..15 from the bottom
// (the centre is H8). Columns and rows count from 0 here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qipan::notation {

struct GomokuPoint {
    std::int32_t column = 0;  // 0..14, A..O
    std::int32_t row = 0;     // 0..14, the bottom row first
    bool operator==(const GomokuPoint&) const = default;
};

inline constexpr std::int32_t kGomokuSize = 15;

bool OnGomokuBoard(GomokuPoint point);
// "A1".."O15"; empty for a point off the board.
std::string GomokuText(GomokuPoint point);
// "h8" or "H8"; empty when the text names no point of the board.
std::optional<GomokuPoint> ParseGomoku(std::string_view text);

}  // namespace qipan::notation
