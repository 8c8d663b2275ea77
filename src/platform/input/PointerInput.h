// The queue of pointer events between their source and the frame.
#pragma once

#include "platform/events/PointerEvent.h"
#include "platform/input/InputQueue.h"

namespace qipan::platform {

using PointerListener = InputQueue<PointerEvent>::Listener;
using PointerListenerHandle = InputListenerHandle;

class PointerInput : public InputQueue<PointerEvent> {};

}  // namespace qipan::platform
