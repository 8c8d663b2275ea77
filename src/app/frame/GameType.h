// GameType: the game chosen. The value names appear as text in preference keys and host event
// names.
#pragma once

#include <cstdint>

namespace qipan {

enum class GameType : std::int32_t {
    Null = 0,
    Gomoku = 1,
    CnChess = 2,
};

}  // namespace qipan
