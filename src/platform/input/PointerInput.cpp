/*
 * Buffers pointer events pushed by a source until Dispatch hands them, oldest first, to the
 * listeners in the order they were added.
 */
#include "platform/input/PointerInput.h"

#include <algorithm>
#include <utility>

namespace qipan::platform {

void PointerInput::Push(const PointerEvent& event) {
    queue_.push_back(event);
}

void PointerInput::Dispatch() {
    std::vector<PointerEvent> events;
    // Emptying the queue before delivery means an event pushed by a listener waits for the next
    // Dispatch and does not disturb this loop.
    events.swap(queue_);
    for (const PointerEvent& event : events) {
        // A copy, so a listener may add or remove listeners while it runs.
        std::vector<Entry> listeners = listeners_;
        for (const Entry& entry : listeners) {
            // The copy can still name a listener that an earlier one just removed, so the live
            // list is asked before each call.
            const bool stillThere =
                std::any_of(listeners_.begin(), listeners_.end(),
                            [&](const Entry& e) { return e.handle == entry.handle; });
            if (stillThere) {
                entry.listener(event);
            }
        }
    }
}

PointerListenerHandle PointerInput::AddListener(PointerListener listener) {
    const PointerListenerHandle handle = nextHandle_++;
    listeners_.push_back({handle, std::move(listener)});
    return handle;
}

bool PointerInput::RemoveListener(PointerListenerHandle handle) {
    const auto it = std::find_if(listeners_.begin(), listeners_.end(),
                                 [&](const Entry& e) { return e.handle == handle; });
    if (it == listeners_.end()) {
        return false;
    }
    listeners_.erase(it);
    return true;
}

}  // namespace qipan::platform
