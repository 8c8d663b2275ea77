/*
 * Turns a stream of pointer events into calls on handler components. The constructor subscribes
 * Route to the input queue, and Route picks one path by phase. A press records its target in
 * pressed_ under the pointer id, so later moves and the release reach that object wherever the
 * pointer is. Targets and the selection are kept between events as weak references, so an object
 * destroyed in mid-gesture reads as null.
 */
#include "platform/input/PointerRouter.h"

#include <iterator>

#include "platform/core/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/RectMask.h"

namespace qipan::platform {

PointerRouter::PointerRouter(Scene& scene, PointerInput& input) : scene_(scene), input_(input) {
    listener_ = input_.AddListener([this](const PointerEvent& event) { Route(event); });
}

PointerRouter::~PointerRouter() {
    input_.RemoveListener(listener_);
}

Object* PointerRouter::HitTest(float x, float y) const {
    const std::vector<const Graphic*> graphics = GraphicsInDrawOrder(scene_);
    // Walked backwards, because what is drawn last lies on top and the first graphic that passes
    // wins.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        const Graphic& graphic = **it;
        Object& object = graphic.GetObject();
        if (!graphic.RaycastTarget() || !CanvasGroup::BlocksRaycastsAt(object) ||
            RectMask::ClipsOut(object, {x, y})) {
            continue;
        }
        const RectTransform* rect = object.GetRectTransform();
        if (rect != nullptr && rect->WorldRect().Contains({x, y})) {
            return &object;
        }
    }
    return nullptr;
}

std::vector<PointerHandler*> PointerRouter::HandlersOf(const Object& object) {
    std::vector<PointerHandler*> handlers;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        if (!component->IsActiveAndEnabled()) {
            continue;
        }
        if (auto* handler = dynamic_cast<PointerHandler*>(component)) {
            handlers.push_back(handler);
        }
    }
    return handlers;
}

Object* PointerRouter::HandlerAt(float x, float y) const {
    for (Object* object = HitTest(x, y); object != nullptr; object = object->Parent()) {
        if (!HandlersOf(*object).empty()) {
            // The nearest object with handlers decides alone: when it is not interactable the
            // search ends with null, so a press on a disabled control does not reach an ancestor.
            return CanvasGroup::IsInteractable(*object) ? object : nullptr;
        }
    }
    return nullptr;
}

bool PointerRouter::HandlesDrag(const Object& object) {
    for (PointerHandler* handler : HandlersOf(object)) {
        if (handler->HandlesDrag()) {
            return true;
        }
    }
    return false;
}

void PointerRouter::Route(const PointerEvent& event) {
    switch (event.phase) {
        case PointerPhase::Press:
            RoutePress(event);
            break;
        case PointerPhase::Move:
            RouteMove(event);
            break;
        case PointerPhase::Release:
            RouteRelease(event);
            break;
        case PointerPhase::Scroll:
            RouteScroll(event);
            break;
    }
}

void PointerRouter::RoutePress(const PointerEvent& event) {
    Object* target = HandlerAt(event.x, event.y);
    if (Object* previous = selected_.Get(); previous != nullptr && previous != target) {
        selected_ = nullptr;
        for (PointerHandler* handler : HandlersOf(*previous)) {
            handler->OnDeselect();
        }
    }
    selected_ = target;
    // A press that hits nothing is recorded too, with a null target; its moves and release then do
    // nothing.
    pressed_[event.pointerId] = Press{target, event, false};
    if (target != nullptr) {
        for (PointerHandler* handler : HandlersOf(*target)) {
            handler->OnPointerDown(event);
        }
    }
}

void PointerRouter::HandOver(Press& press, const PointerEvent& event) {
    Object* target = press.target.Get();
    if (target == nullptr || press.handedOver || HandlesDrag(*target)) {
        return;
    }
    const float dx = event.x - press.start.x;
    const float dy = event.y - press.start.y;
    // Squared lengths avoid a root. With a threshold of 10, a move by (6, 8) gives 36 + 64 = 100,
    // which is not below 100, so the gesture may pass on; (6, 7) gives 85 and stays.
    if (dx * dx + dy * dy < DragThreshold * DragThreshold) {
        return;
    }
    Object* dragger = target->Parent();
    while (dragger != nullptr && !HandlesDrag(*dragger)) {
        dragger = dragger->Parent();
    }
    if (dragger == nullptr || !CanvasGroup::IsInteractable(*dragger)) {
        return;
    }
    // Set before any handler runs, so the gesture passes on at most once and RouteRelease does not
    // count it as a click.
    press.handedOver = true;
    const WeakRef<Object> draggerRef = dragger;
    PointerEvent release = event;
    release.phase = PointerPhase::Release;
    for (PointerHandler* handler : HandlersOf(*target)) {
        handler->OnPointerUp(release);
    }
    press.target = draggerRef;
    if (selected_.Get() == target) {
        selected_ = draggerRef;
    }
    if (Object* d = draggerRef.Get()) {
        for (PointerHandler* handler : HandlersOf(*d)) {
            // The new target gets the original press, so it can measure the drag from where it
            // began; RouteMove then sends it the current move as OnDrag.
            handler->OnPointerDown(press.start);
        }
    }
}

void PointerRouter::RouteMove(const PointerEvent& event) {
    const auto it = pressed_.find(event.pointerId);
    if (it == pressed_.end() || !event.pressed) {
        return;
    }
    HandOver(it->second, event);
    // The map entry may have been erased by a handler's routing of a nested event.
    const auto again = pressed_.find(event.pointerId);
    if (again == pressed_.end()) {
        return;
    }
    if (Object* target = again->second.target.Get()) {
        for (PointerHandler* handler : HandlersOf(*target)) {
            handler->OnDrag(event);
        }
    }
}

void PointerRouter::RouteRelease(const PointerEvent& event) {
    const auto it = pressed_.find(event.pointerId);
    if (it == pressed_.end()) {
        return;
    }
    const WeakRef<Object> pressed = it->second.target;
    const bool handedOver = it->second.handedOver;
    // What is still needed was copied out first, because erasing frees the entry and ends the
    // gesture before any handler runs.
    pressed_.erase(it);
    Object* target = pressed.Get();
    if (target == nullptr) {
        return;
    }
    for (PointerHandler* handler : HandlersOf(*target)) {
        handler->OnPointerUp(event);
    }
    // The up handlers may have destroyed or hidden it. A drag handed over
    // from a control is no click on the drag handler.
    target = pressed.Get();
    // A click needs the release point to resolve to the same object by the rule a press uses, so a
    // control that its up handler made non-interactable gets none.
    if (!handedOver && target != nullptr && target->ActiveInHierarchy() &&
        HandlerAt(event.x, event.y) == target) {
        for (PointerHandler* handler : HandlersOf(*target)) {
            handler->OnPointerClick(event);
        }
    }
}

void PointerRouter::RouteScroll(const PointerEvent& event) {
    for (Object* object = HitTest(event.x, event.y); object != nullptr; object = object->Parent()) {
        bool used = false;
        for (PointerHandler* handler : HandlersOf(*object)) {
            if (handler->HandlesScroll()) {
                handler->OnScroll(event);
                used = true;
            }
        }
        // All scroll handlers on one object get the event, but the first object that used it ends
        // the climb, so an inner list scrolls and an outer one stays put.
        if (used) {
            return;
        }
    }
}

}  // namespace qipan::platform
