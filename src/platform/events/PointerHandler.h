// Implemented by components that react to the pointer. The PointerRouter
// calls the handlers on the object under a press (or its nearest ancestor
// with handlers); the rest of that gesture goes to the same object, unless
// that object does not handle drags and the pointer moves past the drag
// threshold: then the gesture passes to the nearest ancestor that does (a
// button inside a scroll view: the press is released without a click and
// the scroll view gets the press and the drag).
#pragma once

#include "platform/events/PointerEvent.h"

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
    // True for handlers that use drags (scroll views, scroll bars).
    virtual bool HandlesDrag() const { return false; }
    // A press went to another object after this one took the last press
    // (an input field ends its edit).
    virtual void OnDeselect() {}
    // Wheel turns over the object; true for handlers that use them.
    virtual bool HandlesScroll() const { return false; }
    virtual void OnScroll(const PointerEvent& event) { (void)event; }
};

}  // namespace qipan::platform
