// GameLogicTestAccess: plants states of a game that the operations reach
// only through long plays (a replay running, a replay cursor left low by
// older take-backs, a puzzle layout with other thresholds), so that a test
// can show what the game does from there. Tests only.
#pragma once

#include <cstdint>
#include <memory>

#include "data/ChessMapData.h"
#include "game/CnChessRules.h"
#include "game/GameLogic.h"
#include "game/GomokuRules.h"

namespace qipan {

struct GameLogicTestAccess {
    static CnChessRules& CnChess(GameLogic& logic) {
        return dynamic_cast<CnChessRules&>(*logic.rules_);
    }
    static GomokuRules& Gomoku(GameLogic& logic) {
        return dynamic_cast<GomokuRules&>(*logic.rules_);
    }
    // Chinese chess: the solution replay running or not.
    static void SetAutoPlay(GameLogic& logic, bool on) { CnChess(logic).autoPlay_ = on; }
    // Chinese chess: the replay cursor.
    static void SetCnChessTipsCount(GameLogic& logic, std::int32_t cursor) {
        CnChess(logic).cnChessTipsCount_ = cursor;
    }
    // Gomoku: the layout of the level in play.
    static void SetLevelData(GameLogic& logic, std::shared_ptr<const ChessMapData> layout) {
        Gomoku(logic).levelData_ = std::move(layout);
    }
};

}  // namespace qipan
