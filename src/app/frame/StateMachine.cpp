/*
 * Keeps shared states in a registry by name and moves one current state through Exit and Enter,
 * with a global state outside those transitions. Changes by name resolve through FindState and end
 * in the pointer overload of ChangeState. Every entry passes through EnterState, so the listener
 * hears of it before the hook runs.
 */
#include "app/frame/StateMachine.h"

#include "platform/log/Logger.h"

namespace qipan {

void StateMachine::Initialize() {
    // No Exit or Destory hook runs here, and the enter listener stays set.
    _currentState.reset();
    _previousState.reset();
    _globalState.reset();
    _states.clear();
}

std::shared_ptr<State> StateMachine::AddState(const std::string& name,
                                              std::shared_ptr<State> state) {
    if (_states.find(name) != _states.end() || state == nullptr) {
        return state;
    }
    // Registered before Create, so that hook can already find the state by name.
    _states.emplace(name, state);
    state->Create();
    return state;
}

std::shared_ptr<State> StateMachine::FindState(std::string_view name) const {
    auto it = _states.find(name);
    return it == _states.end() ? nullptr : it->second;
}

bool StateMachine::ChangeState(const std::shared_ptr<State>& state) {
    if (state == nullptr) {
        platform::Log::Error("状态不存在");
        return false;
    }
    // Keep the target alive even if a hook unregisters it meanwhile.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::shared_ptr<State> target = state;
    // Changing to the state already current still runs its Exit and Enter, and makes it its own
    // previous state.
    if (_currentState != nullptr) {
        const std::shared_ptr<State> leaving = _currentState;
        leaving->Exit();
        _previousState = leaving;
    }
    _currentState = target;
    EnterState(*target);
    return true;
}

bool StateMachine::ChangeState(std::string_view name) {
    return ChangeState(FindState(name));
}

bool StateMachine::RevertToPreviousState() {
    // After A to B, one call returns to A with B as previous, so a second call goes back to B.
    const std::shared_ptr<State> previous = _previousState;
    return ChangeState(previous);
}

void StateMachine::SetGlobalStateState(std::string_view name) {
    std::shared_ptr<State> state = FindState(name);
    if (state == nullptr) {
        return;
    }
    _globalState = state;
    EnterState(*state);
}

void StateMachine::GlobalStateEnter() {
    if (const std::shared_ptr<State> global = _globalState) {
        EnterState(*global);
    }
}

void StateMachine::Update() {
    if (const std::shared_ptr<State> global = _globalState) {
        global->Update();
    }
    // Read after the global step, so a change made there takes effect in the same frame.
    if (const std::shared_ptr<State> current = _currentState) {
        current->Update();
    }
}

void StateMachine::EnterState(State& state) {
    if (enterListener_) {
        enterListener_(state);
    }
    state.Enter();
}

}  // namespace qipan
