// GameModel: how a game is played: against the computer, two players on one device, a puzzle level,
// or an empty board with no engine set-up and no computer moves (Network).
#pragma once

#include <cstdint>

namespace qipan {

enum class GameModel : std::int32_t {
    AI = 0,
    Double = 1,
    Level = 2,
    Network = 3,
};

}  // namespace qipan
