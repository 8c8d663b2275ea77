// ChessMapData: the layout of one Gomoku puzzle level: the starting stones
// (the first black, colours alternating), the player's colour, the star
// thresholds and the two solution lines (player's moves at even positions,
// the engine's replies at odd ones). A stored record; points are board
// points (x, y).
#pragma once

#include <cstdint>
#include <vector>

#include "app/frame/ChessType.h"
#include "platform/core/Vector2Int.h"

namespace qipan {

struct ChessMapData {
    bool isForbiden = false;  // stored only; the menu's rule setting is in force
    std::uint32_t ID = 0;     // chapter * 10000 + level
    std::int32_t Step = 0;    // step threshold of the star rating
    std::int32_t Time = 0;    // time threshold of the star rating, seconds
    std::uint32_t AILevelID = 0;
    ChessType PlayerType = ChessType::Black;
    std::vector<std::int32_t> chessTypeList;  // optional values beside ChessData
    std::vector<platform::Vector2Int> ChessData;
    std::vector<platform::Vector2Int> nForbindenClear;  // solution, rule off
    std::vector<platform::Vector2Int> forbindenClear;   // solution, rule on
};

}  // namespace qipan
