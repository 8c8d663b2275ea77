// GameResult: a result seen from the local player; the last two are the Chinese chess
// perpetual-chase endings.
#pragma once

#include <cstdint>

namespace qipan {

enum class GameResult : std::int32_t {
    Win = 0,
    Lose = 1,
    Draw = 2,
    WhiteCatchLose = 3,
    RedCatchLose = 4,
};

}  // namespace qipan
