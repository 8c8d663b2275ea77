// CnChessMapData: the layout of one Chinese chess puzzle level: the starting
// position as FEN text, the defending engine's strength, the player's side
// (which also moves first) and the whole solution as (from, to) pairs of
// board points of the board the player sees. A stored record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/frame/ChessType.h"
#include "platform/core/Vector2Int.h"

namespace qipan {

struct CnChessMapData {
    std::uint32_t ID = 0;         // chapter * 10000 + level
    std::uint32_t AILevelID = 0;  // engine strength of the defence
    std::string chessFen;
    ChessType PlayerType = ChessType::Black;
    std::vector<platform::Vector2Int> tipsData;  // moves of both sides, in pairs
};

}  // namespace qipan
