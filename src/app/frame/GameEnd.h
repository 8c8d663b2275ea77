// GameEnd: why a game ended, as the result screen explains it, and the side
// the ending went against (Watch for a draw or when no side is named).
#pragma once

#include <cstdint>

#include "app/frame/ChessType.h"

namespace qipan {

enum class GameEndReason : std::int32_t {
    None = 0,        // not known (or the game has not ended)
    Checkmate,       // the side to move is in check and has no legal move
    Stalemate,       // the side to move has no legal move and is not in check (it loses)
    Repetition,      // the same position the third time, nobody forcing it: a draw
    PerpetualCheck,  // the side that checked with every move of the repetition loses
    PerpetualChase,  // the side that chased (or checked and chased) with every move loses
    MoveLimit,       // 60 moves of each side without a capture: a draw
    BareMaterial,    // neither side has a piece that can attack: a draw
    // Gomoku:
    FiveInARow,         // the loser's opponent made five (or more) in a row
    OnlyForbiddenLeft,  // Black, to move under the forbidden-move rule, has no other point
    BoardFull,          // no empty point is left: a draw
};

struct GameEnd {
    GameEndReason reason = GameEndReason::None;
    ChessType loser = ChessType::Watch;
    bool operator==(const GameEnd&) const = default;
};

}  // namespace qipan
