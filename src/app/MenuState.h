// MenuState: the Gomoku menu: preloads its sprite sets, opens the menu, then idles
// (GameState).
#pragma once

#include "app/frame/State.h"

namespace qipan {

class MenuState : public State {
public:
    static constexpr const char* StateName = "MenuState";
    std::string_view GetName() const override { return StateName; }

    void Enter() override;
};

}  // namespace qipan
