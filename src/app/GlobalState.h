// GlobalState: the global application state; notes the game-clock time it
// was entered at.
#pragma once

#include "app/frame/State.h"

namespace qipan {

class GlobalState : public State {
public:
    static constexpr const char* StateName = "GlobalState";
    std::string_view GetName() const override { return StateName; }

    void Enter() override;

    double currentTime = 0.0;  // game-clock seconds at Enter
};

}  // namespace qipan
