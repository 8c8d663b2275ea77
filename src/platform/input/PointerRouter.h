// Routes pointer events to the interface: a press goes to the topmost
// graphic under the point that takes hits (a raycast target, active and
// enabled, not under a CanvasGroup that stops hits), then up from its object
// to the nearest object whose components handle the pointer and are
// interactable. That object keeps the gesture: drags and the release go to
// it; a release over it again is a click. A hit that finds no handler still
// blocks what lies beneath. Main thread only.
#pragma once

#include <map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/input/PointerHandler.h"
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

private:
    static std::vector<PointerHandler*> HandlersOf(const Object& object);

    Scene& scene_;
    PointerInput& input_;
    PointerListenerHandle listener_ = 0;
    std::map<std::int64_t, WeakRef<Object>> pressed_;
};

}  // namespace qipan::platform
