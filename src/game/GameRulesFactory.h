// GameRulesFactory: the one place that tells the games apart by their type.
// It makes the rules object of a game, and names the board style a game is
// drawn with (the board is rebuilt from the type a game choice announces).
#pragma once

#include <memory>

#include "app/frame/GameType.h"

namespace qipan {

class BoardStyle;
class GameLogic;
class GameRules;

namespace GameRulesFactory {

// The rules of `type` serving `logic`; NoGameRules for GameType::Null.
std::unique_ptr<GameRules> Make(GameType type, GameLogic& logic);
// The board style of `type`; none for GameType::Null.
const BoardStyle* BoardOf(GameType type);

}  // namespace GameRulesFactory

}  // namespace qipan
