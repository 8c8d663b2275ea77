/*
 * Ties a component's enabled state and lifetime to its owning object, which runs the hooks.
 */
#include "platform/core/Component.h"

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace qipan::platform {

Component::~Component() {
    token_->alive = false;
}

Transform& Component::GetTransform() const {
    return object_->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // An unattached component only stores the flag. It is stored first because RefreshComponent
    // reads it to choose the hook.
    if (object_ != nullptr) {
        object_->RefreshComponent(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && token_->alive && object_ != nullptr && object_->GetScene() != nullptr &&
           object_->ActiveInHierarchy() && !object_->IsDestroyed();
}

}  // namespace qipan::platform
