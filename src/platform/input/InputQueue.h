// The queue of input events of one kind between their source and the frame.
// Sources push events at any point of a frame; the frame delivers them to the
// listeners in arrival order at one fixed point, on the main thread.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace qipan::platform {

using InputListenerHandle = std::uint64_t;

template <typename Event>
class InputQueue {
public:
    using Listener = std::function<void(const Event&)>;

    void Push(const Event& event) { queue_.push_back(event); }

    // Hands every queued event to every listener, oldest first. Events pushed
    // by a listener during delivery wait for the next call.
    void Dispatch() {
        std::vector<Event> events;
        events.swap(queue_);
        for (const Event& event : events) {
            // A copy, so a listener may add or remove listeners while it runs.
            std::vector<Entry> listeners = listeners_;
            for (const Entry& entry : listeners) {
                if (Has(entry.handle)) {
                    entry.listener(event);
                }
            }
        }
    }

    std::size_t Pending() const { return queue_.size(); }

    // 0 is never handed out.
    InputListenerHandle AddListener(Listener listener) {
        const InputListenerHandle handle = nextHandle_++;
        listeners_.push_back({handle, std::move(listener)});
        return handle;
    }

    bool RemoveListener(InputListenerHandle handle) {
        const auto it = std::find_if(listeners_.begin(), listeners_.end(),
                                     [&](const Entry& e) { return e.handle == handle; });
        if (it == listeners_.end()) {
            return false;
        }
        listeners_.erase(it);
        return true;
    }

private:
    struct Entry {
        InputListenerHandle handle;
        Listener listener;
    };

    bool Has(InputListenerHandle handle) const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [&](const Entry& e) { return e.handle == handle; });
    }

    std::vector<Event> queue_;
    std::vector<Entry> listeners_;
    InputListenerHandle nextHandle_ = 1;
};

}  // namespace qipan::platform
