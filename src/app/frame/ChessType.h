// ChessType: a side. Black moves first (in Chinese chess: the side that moves first, except in
// puzzles); Watch is no side (no game started, or the side of a Chinese chess draw); Forbiden marks
// a forbidden point on the Gomoku board.
#pragma once

#include <cstdint>

namespace qipan {

enum class ChessType : std::int32_t {
    Watch = 0,
    Black = 1,
    White = 2,
    Forbiden = 3,
};

}  // namespace qipan
