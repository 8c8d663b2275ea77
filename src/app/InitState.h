// InitState: start-up: preloads the common sprite set, opens the start screen, then idles
// (GameState).
#pragma once

#include "app/frame/State.h"

namespace qipan {

class InitState : public State {
public:
    static constexpr const char* StateName = "InitState";
    std::string_view GetName() const override { return StateName; }

    void Enter() override;
};

}  // namespace qipan
