// The queue of pointer events between their source and the frame.
#pragma once

#include "platform/input/InputQueue.h"
#include "platform/input/PointerEvent.h"

namespace qipan::platform {

using PointerListener = InputQueue<PointerEvent>::Listener;
using PointerListenerHandle = InputListenerHandle;

class PointerInput : public InputQueue<PointerEvent> {};

}  // namespace qipan::platform
