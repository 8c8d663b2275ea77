// Routes pointer events to the interface: a press goes to the topmost
// graphic under the point that takes hits (a raycast target, active and
// enabled, not under a CanvasGroup that stops hits), then up from its object
// to the nearest object whose components handle the pointer and are
// interactable. That object keeps the gesture: drags and the release go to
// it; a release over it again is a click. A hit that finds no handler still
// blocks what lies beneath. Graphics outside the rectangle of a mask above
// them (RectMask) take no hits there.
// A press that moves more than DragThreshold canvas units from where it
// began, on an object that does not handle drags, passes to the nearest
// ancestor that does (see PointerHandler). Wheel events go to the nearest
// object under the point that handles them. A press on another object than
// the one that took the last press deselects that one. Main thread only.
#pragma once

#include <map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/events/PointerHandler.h"
#include "platform/input/PointerInput.h"

namespace qipan::platform {

class PointerRouter {
public:
    // Listens on `input` until destroyed; both must outlive the router.
    PointerRouter(Scene& scene, PointerInput& input);
    ~PointerRouter();
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;

    // The object of the topmost graphic that takes hits at the canvas point.
    Object* HitTest(float x, float y) const;
    // The object that would take a press at the point (none without handlers).
    Object* HandlerAt(float x, float y) const;

    void Route(const PointerEvent& event);

    static constexpr float DragThreshold = 10.0F;

private:
    struct Press {
        WeakRef<Object> target;
        PointerEvent start;
        bool handedOver = false;  // the gesture went to a drag handler
    };

    static std::vector<PointerHandler*> HandlersOf(const Object& object);
    static bool HandlesDrag(const Object& object);
    void RoutePress(const PointerEvent& event);
    void RouteMove(const PointerEvent& event);
    void RouteRelease(const PointerEvent& event);
    void RouteScroll(const PointerEvent& event);
    // Moves the gesture to the nearest ancestor of the pressed object that
    // handles drags, when there is one and the pressed object does not.
    void HandOver(Press& press, const PointerEvent& event);

    Scene& scene_;
    PointerInput& input_;
    PointerListenerHandle listener_ = 0;
    std::map<std::int64_t, Press> pressed_;
    WeakRef<Object> selected_;
};

}  // namespace qipan::platform
