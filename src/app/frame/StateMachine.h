// StateMachine: the application's named states, the current one, the one
// left last, and a global state whose per-frame step runs first.
// Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/frame/State.h"

namespace qipan {

class StateMachine {
public:
    // Told about every state just before its Enter runs (current or global).
    using EnterListener = std::function<void(const State&)>;

    StateMachine() = default;

    // Forgets the three state references and every registration.
    void Initialize();
    void Uninitialize() {}

    // Registers `state` under `name` and calls its Create, unless the name is
    // taken: then nothing is registered, no Create runs, and `state` is
    // returned all the same.
    std::shared_ptr<State> AddState(const std::string& name, std::shared_ptr<State> state);

    // Registers a new T under T::StateName (calling its Create), or returns
    // the state already registered under that name (null when it is no T).
    template <class T>
    std::shared_ptr<T> AddState();

    // Unregisters the state named T::StateName after its Destory; no Exit runs
    // even when it is current.
    template <class T>
    void RemoveState();

    std::shared_ptr<State> FindState(std::string_view name) const;

    // Exits the current state (which becomes the previous one) and enters
    // `state`. A null state logs "状态不存在" and changes nothing.
    bool ChangeState(const std::shared_ptr<State>& state);
    bool ChangeState(std::string_view name);
    bool SetCurrentState(std::string_view name) { return ChangeState(name); }
    bool RevertToPreviousState();

    // Makes the registered state `name` the global one and enters it (the old
    // global state gets no Exit). An unknown name does nothing.
    void SetGlobalStateState(std::string_view name);
    void GlobalStateEnter();

    // Per-frame step: the global state, then the current one.
    void Update();

    const std::shared_ptr<State>& CurrentState() const { return _currentState; }
    const std::shared_ptr<State>& PreviousState() const { return _previousState; }
    const std::shared_ptr<State>& GlobalState() const { return _globalState; }
    std::size_t StateCount() const { return _states.size(); }

    void SetEnterListener(EnterListener listener) { enterListener_ = std::move(listener); }

private:
    void EnterState(State& state);

    std::shared_ptr<State> _currentState;
    std::shared_ptr<State> _previousState;
    std::shared_ptr<State> _globalState;
    std::map<std::string, std::shared_ptr<State>, std::less<>> _states;
    EnterListener enterListener_;
};

template <class T>
std::shared_ptr<T> StateMachine::AddState() {
    const std::string name(T::StateName);
    if (auto it = _states.find(name); it != _states.end()) {
        return std::dynamic_pointer_cast<T>(it->second);
    }
    auto state = std::make_shared<T>();
    state->Create();
    _states.emplace(name, state);
    return state;
}

template <class T>
void StateMachine::RemoveState() {
    auto it = _states.find(std::string_view(T::StateName));
    if (it == _states.end()) {
        return;
    }
    const std::shared_ptr<State> state = it->second;
    state->Destory();
    // Destory may itself have changed the registrations.
    it = _states.find(std::string_view(T::StateName));
    if (it != _states.end() && it->second == state) {
        _states.erase(it);
    }
}

}  // namespace qipan
