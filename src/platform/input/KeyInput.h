// The queue of key events between their source and the frame.
#pragma once

#include "platform/events/KeyEvent.h"
#include "platform/input/InputQueue.h"

namespace qipan::platform {

using KeyListener = InputQueue<KeyEvent>::Listener;
using KeyListenerHandle = InputListenerHandle;

class KeyInput : public InputQueue<KeyEvent> {};

}  // namespace qipan::platform
