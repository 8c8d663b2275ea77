// NoGameRules: the rules before a game is chosen. Nothing is played: every
// operation does nothing, and no board is drawn.
#pragma once

#include "game/GameRules.h"

namespace qipan {

class NoGameRules : public GameRules {
public:
    explicit NoGameRules(GameLogic& logic) : GameRules(logic) {}

    GameType Type() const override { return GameType::Null; }
};

}  // namespace qipan
