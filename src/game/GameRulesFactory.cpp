/*
 * Turns a game type into what depends on it: a new rules object that the caller owns, or a pointer
 * to the board style's shared instance.
 */
#include "game/GameRulesFactory.h"

#include "board/CnChessBoardStyle.h"
#include "board/GomokuBoardStyle.h"
#include "game/CnChessRules.h"
#include "game/GomokuRules.h"
#include "game/NoGameRules.h"

namespace qipan::GameRulesFactory {

std::unique_ptr<GameRules> Make(GameType type, GameLogic& logic) {
    switch (type) {
        case GameType::Gomoku:
            return std::make_unique<GomokuRules>(logic);
        case GameType::CnChess:
            return std::make_unique<CnChessRules>(logic);
        case GameType::Null:
            break;
    }
    // Reached for Null and for any value outside the enum, so the caller always gets a rules
    // object, never null.
    return std::make_unique<NoGameRules>(logic);
}

const BoardStyle* BoardOf(GameType type) {
    switch (type) {
        case GameType::Gomoku:
            return &GomokuBoardStyle::Instance();
        case GameType::CnChess:
            return &CnChessBoardStyle::Instance();
        case GameType::Null:
            break;
    }
    return nullptr;
}

}  // namespace qipan::GameRulesFactory
