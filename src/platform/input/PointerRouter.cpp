#include "platform/input/PointerRouter.h"

#include <iterator>

#include "platform/core/RectTransform.h"
#include "platform/input/DrawOrder.h"
#include "platform/ui/CanvasGroup.h"

namespace qipan::platform {

PointerRouter::PointerRouter(Scene& scene, PointerInput& input) : scene_(scene), input_(input) {
    listener_ = input_.AddListener([this](const PointerEvent& event) { Route(event); });
}

PointerRouter::~PointerRouter() {
    input_.RemoveListener(listener_);
}

Object* PointerRouter::HitTest(float x, float y) const {
    const std::vector<const Graphic*> graphics = GraphicsInDrawOrder(scene_);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        const Graphic& graphic = **it;
        Object& object = graphic.GetObject();
        if (!graphic.RaycastTarget() || !CanvasGroup::BlocksRaycastsAt(object)) {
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
            return CanvasGroup::IsInteractable(*object) ? object : nullptr;
        }
    }
    return nullptr;
}

void PointerRouter::Route(const PointerEvent& event) {
    switch (event.phase) {
        case PointerPhase::Press: {
            Object* target = HandlerAt(event.x, event.y);
            pressed_[event.pointerId] = target;
            if (target != nullptr) {
                for (PointerHandler* handler : HandlersOf(*target)) {
                    handler->OnPointerDown(event);
                }
            }
            break;
        }
        case PointerPhase::Move: {
            const auto it = pressed_.find(event.pointerId);
            if (it != pressed_.end() && event.pressed) {
                if (Object* target = it->second.Get()) {
                    for (PointerHandler* handler : HandlersOf(*target)) {
                        handler->OnDrag(event);
                    }
                }
            }
            break;
        }
        case PointerPhase::Release: {
            const auto it = pressed_.find(event.pointerId);
            if (it == pressed_.end()) {
                break;
            }
            const WeakRef<Object> pressed = it->second;
            pressed_.erase(it);
            Object* target = pressed.Get();
            if (target == nullptr) {
                break;
            }
            for (PointerHandler* handler : HandlersOf(*target)) {
                handler->OnPointerUp(event);
            }
            // The up handlers may have destroyed or hidden it.
            target = pressed.Get();
            if (target != nullptr && target->ActiveInHierarchy() &&
                HandlerAt(event.x, event.y) == target) {
                for (PointerHandler* handler : HandlersOf(*target)) {
                    handler->OnPointerClick(event);
                }
            }
            break;
        }
    }
}

}  // namespace qipan::platform
