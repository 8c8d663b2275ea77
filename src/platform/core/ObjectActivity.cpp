// Object: active flags and the enable/disable hooks they drive.
#include "platform/core/Object.h"

#include <algorithm>
#include <utility>

#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace qipan::platform {

void Object::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    // Flags of the whole subtree are settled before a hook runs, so hooks see consistent states.
    UpdateActiveFlags();
    if (scene_ != nullptr) {
        RefreshComponentsDeep();
    }
}

void Object::UpdateActiveFlags() {
    // Reads the parent's combined flag, so a parent must be updated before its children, as this
    // recursion does.
    activeInHierarchy_ = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    for (auto& child : children_) {
        child->UpdateActiveFlags();
    }
}

void Object::RefreshComponent(Component& c) {
    auto live = [&] {
        return scene_ != nullptr && activeInHierarchy_ && token_->alive && c.token_->alive;
    };
    if (live() && !c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Checked anew because Awake may have deactivated or destroyed the object; OnEnable is then
    // skipped.
    const bool run = live() && c.enabled_;
    if (run && !c.enableDelivered_) {
        // Set before the hook: if OnEnable disables its own component, the nested refresh sees the
        // flag and delivers OnDisable.
        c.enableDelivered_ = true;
        c.OnEnable();
    } else if (!run && c.enableDelivered_) {
        c.enableDelivered_ = false;
        c.OnDisable();
    }
}

void Object::RefreshComponentsDeep() {
    // Hooks may change the tree: walk weak snapshots and re-read sizes.
    const WeakRef<Object> self(this);
    // Indexing copes with hooks that add components and reallocate the vector, where iterators
    // would dangle.
    for (std::size_t i = 0; i < components_.size() && self; ++i) {
        RefreshComponent(*components_[i]);
    }
    if (!self) {
        return;
    }
    std::vector<WeakRef<Object>> children;
    children.reserve(children_.size());
    for (auto& child : children_) {
        children.emplace_back(child.get());
    }
    for (auto& child : children) {
        // Skips children that an earlier sibling's hooks destroyed or moved to another parent.
        if (Object* c = child.Get(); c != nullptr && c->parent_ == this) {
            c->RefreshComponentsDeep();
        }
    }
}

}  // namespace qipan::platform
