/*
 * Buffers key events until Dispatch hands them, oldest first, to the listeners in the order they
 * were added. Handles identify listeners, both for removal and for checking during delivery that
 * one is still registered.
 */
#include "platform/input/KeyInput.h"

#include <algorithm>
#include <utility>

namespace qipan::platform {

void KeyInput::Push(const KeyEvent& event) {
    queue_.push_back(event);
}

void KeyInput::Dispatch() {
    std::vector<KeyEvent> events;
    // Emptying the queue first means that events pushed by a listener wait for the next Dispatch
    // instead of extending this loop.
    events.swap(queue_);
    for (const KeyEvent& event : events) {
        // A copy, so a listener may add or remove listeners while it runs.
        std::vector<Entry> listeners = listeners_;
        for (const Entry& entry : listeners) {
            // The copy may still hold a listener that an earlier one has just removed; it must not
            // be called. One added meanwhile gets its first call with the next event.
            const bool stillThere =
                std::any_of(listeners_.begin(), listeners_.end(),
                            [&](const Entry& e) { return e.handle == entry.handle; });
            if (stillThere) {
                entry.listener(event);
            }
        }
    }
}

KeyListenerHandle KeyInput::AddListener(KeyListener listener) {
    const KeyListenerHandle handle = nextHandle_++;
    listeners_.push_back({handle, std::move(listener)});
    return handle;
}

bool KeyInput::RemoveListener(KeyListenerHandle handle) {
    const auto it = std::find_if(listeners_.begin(), listeners_.end(),
                                 [&](const Entry& e) { return e.handle == handle; });
    if (it == listeners_.end()) {
        return false;
    }
    listeners_.erase(it);
    return true;
}

}  // namespace qipan::platform
