// GameState: the idle application state; navigation is left to the screens.
#pragma once

#include "app/frame/State.h"

namespace qipan {

class GameState : public State {
public:
    static constexpr const char* StateName = "GameState";
    std::string_view GetName() const override { return StateName; }
};

}  // namespace qipan
