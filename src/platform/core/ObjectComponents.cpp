// Object: adding, removing and looking up components.
#include "platform/core/Object.h"

#include <algorithm>
#include <utility>

#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace qipan::platform {

RectTransform* Object::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(transform_);
}

// Takes ownership and returns the component that ends up on the object. For a rejected transform
// that is the existing one, and the passed component is dropped.
Component* Object::AddComponent(std::unique_ptr<Component> component) {
    if (component == nullptr || IsDestroyed()) {
        return nullptr;
    }
    if (auto* transform = dynamic_cast<Transform*>(component.get())) {
        // One transform per object: a RectTransform may replace a plain one.
        if (dynamic_cast<RectTransform*>(transform) == nullptr ||
            dynamic_cast<RectTransform*>(transform_) != nullptr) {
            return transform_;
        }
        const Vector3 local = transform_->LocalPosition();
        transform->SetLocalScale(transform_->LocalScale());
        transform->SetLocalRotation(transform_->LocalRotation());
        // The owner must be set before the position: a RectTransform turns a local position into
        // an anchored one through its parent's rect, which it reaches through its object.
        transform->object_ = this;
        transform->SetLocalPosition(local);
        components_[0]->token_->alive = false;
        components_[0] = std::move(component);
        transform_ = transform;
        return transform;
    }
    Component* raw = component.get();
    raw->object_ = this;
    components_.push_back(std::move(component));
    RefreshComponent(*raw);
    return raw;
}

// The transform can't be removed, and a component that is already dead or belongs to another
// object is refused. In a scene the component is only marked and stays in the list until
// FlushDestroyed, so loops over components_ are not disturbed.
bool Object::RemoveComponent(Component* component) {
    if (component == nullptr || component == transform_ || !component->token_->alive ||
        &component->GetObject() != this) {
        return false;
    }
    component->token_->alive = false;
    if (scene_ != nullptr) {
        component->removalPending_ = true;
        scene_->pendingRemoval_.push_back(component);
    } else {
        EraseComponent(component);
    }
    return true;
}

void Object::EraseComponent(Component* component) {
    component->removalPending_ = false;
    // The hooks run while the component is still in the list; the erase below frees it.
    EndComponent(*component, true);
    std::erase_if(components_, [component](const auto& c) { return c.get() == component; });
}

}  // namespace qipan::platform
