// Object: destruction, deferred through the scene or immediate.
#include "platform/core/Object.h"

#include <algorithm>
#include <utility>

#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace qipan::platform {

// Each flag is changed before its hook is called, so a hook that leads back here does not get the
// same call twice. OnDestroy goes only to components that were awoken.
void Object::EndComponent(Component& c, bool destroying) {
    if (c.enableDelivered_) {
        c.enableDelivered_ = false;
        c.OnDisable();
    }
    if (destroying && c.awoken_ && !c.destroyDelivered_) {
        c.destroyDelivered_ = true;
        c.OnDestroy();
    }
}

void Object::MarkDestroyed() {
    token_->alive = false;
    for (auto& c : components_) {
        c->token_->alive = false;
    }
    for (auto& child : children_) {
        child->MarkDestroyed();
    }
}

void Object::RunDestroyHooks() {
    // The size is read again on each pass and access is by index, so a hook that appends to the
    // list does not break the loop.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        EndComponent(*components_[i], true);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->RunDestroyHooks();
    }
}

void Object::Destroy() {
    if (IsDestroyed()) {
        return;
    }
    if (scene_ == nullptr) {
        DestroyImmediate();
        return;
    }
    // The subtree counts as destroyed from here on, but its memory stays until the scene flushes
    // the queue.
    MarkDestroyed();
    destroyQueued_ = true;
    scene_->pendingDestroy_.push_back(this);
}

void Object::DestroyImmediate() {
    if (destroyQueued_) {
        std::erase(scene_->pendingDestroy_, this);
        destroyQueued_ = false;
    }
    MarkDestroyed();
    RunDestroyHooks();
    // An object without an owner is only marked and given its hooks; whoever holds it still frees
    // it. Otherwise the reset frees this object, so no member may be touched after it.
    if (Owned()) {
        std::unique_ptr<Object> self = ReleaseFromOwner();
        self.reset();
    }
}

}  // namespace qipan::platform
