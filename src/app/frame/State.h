// State: base of the application states run by the StateMachine.
// Every hook does nothing here; a concrete state overrides what it needs.
#pragma once

#include <string_view>

namespace qipan {

class State {
public:
    virtual ~State() = default;

    // Called once when the state is registered.
    virtual void Create() {}
    // Called once when the state is unregistered.
    virtual void Destory() {}
    virtual void Enter() {}
    // Per-frame step while the state is current (or global).
    virtual void Update() {}
    virtual void Exit() {}

    // The name the state is registered under (its class name).
    virtual std::string_view GetName() const { return "State"; }
};

}  // namespace qipan
