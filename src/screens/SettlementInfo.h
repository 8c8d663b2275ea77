// SettlementInfo: the record of a finished game, handed from the game
// screen to the result screens.
#pragma once

#include <cstdint>

#include "app/frame/ChessType.h"
#include "app/frame/GameEnd.h"
#include "app/frame/GameModel.h"
#include "app/frame/GameResult.h"

namespace qipan {

struct SettlementInfo {
    std::uint32_t ModelLevelIndex = 0;  // computer strength or level id
    GameModel model = GameModel::AI;
    GameResult Result = GameResult::Win;
    ChessType Winner = ChessType::Black;  // left so for a draw
    std::int32_t UseTime = 0;             // seconds
    std::int32_t Step = 0;
    std::int32_t Star = 0;
    GameEnd End;  // why the game ended, when the game says
};

}  // namespace qipan
