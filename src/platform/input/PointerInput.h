// The queue of pointer events between the input source and the frame.
// Sources push events at any point of a frame; the frame delivers them to
// the listeners in arrival order at one fixed point, on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/input/PointerEvent.h"

namespace qipan::platform {

using PointerListener = std::function<void(const PointerEvent&)>;
using PointerListenerHandle = std::uint64_t;

class PointerInput {
public:
    void Push(const PointerEvent& event);

    // Hands every queued event to every listener, oldest first. Events pushed
    // by a listener during delivery wait for the next call.
    void Dispatch();

    std::size_t Pending() const { return queue_.size(); }

    // 0 is never handed out.
    PointerListenerHandle AddListener(PointerListener listener);
    bool RemoveListener(PointerListenerHandle handle);

private:
    struct Entry {
        PointerListenerHandle handle;
        PointerListener listener;
    };
    std::vector<PointerEvent> queue_;
    std::vector<Entry> listeners_;
    PointerListenerHandle nextHandle_ = 1;
};

}  // namespace qipan::platform
