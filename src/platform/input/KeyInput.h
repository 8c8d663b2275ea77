// The queue of key events between the keyboard and the frame. Sources push
// events at any point of a frame; the frame delivers them to the listeners
// in arrival order at one fixed point, on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/input/KeyEvent.h"

namespace qipan::platform {

using KeyListener = std::function<void(const KeyEvent&)>;
using KeyListenerHandle = std::uint64_t;

class KeyInput {
public:
    void Push(const KeyEvent& event);

    // Hands every queued event to every listener, oldest first. Events pushed
    // by a listener during delivery wait for the next call.
    void Dispatch();

    std::size_t Pending() const { return queue_.size(); }

    // 0 is never handed out.
    KeyListenerHandle AddListener(KeyListener listener);
    bool RemoveListener(KeyListenerHandle handle);

private:
    struct Entry {
        KeyListenerHandle handle;
        KeyListener listener;
    };
    std::vector<KeyEvent> queue_;
    std::vector<Entry> listeners_;
    KeyListenerHandle nextHandle_ = 1;
};

}  // namespace qipan::platform
