// GameStage: the stage of a game. Wait: a search, scripted reply, hint or animated move is under
// way and board operations are refused; GotoEnd: the game has ended; End: the player returned to
// the finished board.
#pragma once

#include <cstdint>

namespace qipan {

enum class GameStage : std::int32_t {
    Ready = 0,
    Start = 1,
    Wait = 2,
    During = 3,
    GotoEnd = 4,
    End = 5,
};

}  // namespace qipan
