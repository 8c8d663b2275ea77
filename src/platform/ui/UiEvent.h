// UiEvent: the listeners of one control event (a click, a value change).
// Listeners are callbacks with identity: adding the same (target, member)
// twice keeps one, and RemoveListener takes it away again. Invoke calls a
// copy of the list, so a listener may add or remove listeners while it runs;
// listeners whose target is gone are skipped. Main thread only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Callback.h"

namespace qipan::platform {

template <class... Args>
class UiEvent {
public:
    using Listener = BasicCallback<Args...>;

    UiEvent() = default;
    // A copied control (a clone of a template) starts without listeners:
    // they belong to the code that added them to the original.
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) {
        listeners_.clear();
        return *this;
    }

    void AddListener(Listener listener) {
        if (listener.Empty() ||
            std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) {
            return;
        }
        listeners_.push_back(std::move(listener));
    }
    // A plain function; it equals only its own copies, so keep the returned
    // callback to remove it.
    template <class F>
    Listener AddListener(F&& function) requires std::is_invocable_v<F, Args...> &&
        (!std::is_same_v<std::decay_t<F>, Listener>) {
        Listener listener = Listener::FromFunction(std::forward<F>(function));
        listeners_.push_back(listener);
        return listener;
    }
    bool RemoveListener(const Listener& listener) {
        const auto it = std::find(listeners_.begin(), listeners_.end(), listener);
        if (it == listeners_.end()) {
            return false;
        }
        listeners_.erase(it);
        return true;
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Listener> copy = listeners_;
        for (const Listener& listener : copy) {
            listener(args...);
        }
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace qipan::platform
