// CCMenuState: the Chinese chess menu: preloads its sprite set, opens the menu, then idles
// (GameState).
#pragma once

#include "app/frame/State.h"

namespace qipan {

class CCMenuState : public State {
public:
    static constexpr const char* StateName = "CCMenuState";
    std::string_view GetName() const override { return StateName; }

    void Enter() override;
};

}  // namespace qipan
