// Implemented by components that react to the pointer. The PointerRouter
// calls the handlers on the object under a press (or its nearest ancestor
// with handlers); the rest of that gesture goes to the same object.
#pragma once

#include "platform/input/PointerEvent.h"

namespace qipan::platform {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& event) { (void)event; }
    // Moves while pressed.
    virtual void OnDrag(const PointerEvent& event) { (void)event; }
    // The release of the press, wherever it happens.
    virtual void OnPointerUp(const PointerEvent& event) { (void)event; }
    // A release over the same object that took the press, after OnPointerUp.
    virtual void OnPointerClick(const PointerEvent& event) { (void)event; }
};

}  // namespace qipan::platform
