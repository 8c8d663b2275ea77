// Object: deep copies of a tree, with references inside it remapped.
#include "platform/core/Object.h"

#include <algorithm>
#include <utility>

#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace qipan::platform {

// Copies in two passes. CloneInto first builds the whole tree and notes each original with its
// copy in the map; RemapDeep then redirects references. The second pass has to wait for the full
// map, because a component may refer to an object that is copied after it.
std::unique_ptr<Object> Object::Clone() const {
    CloneMap map;
    std::unique_ptr<Object> copy = CloneInto(map);
    copy->UpdateActiveFlags();
    copy->RemapDeep(map);
    return copy;
}

std::unique_ptr<Object> Object::CloneInto(CloneMap& map) const {
    auto copy = std::make_unique<Object>(name_);
    copy->activeSelf_ = activeSelf_;
    copy->activeInHierarchy_ = activeSelf_;
    copy->layer_ = layer_;
    map.Add(this, copy.get());
    for (std::size_t i = 0; i < components_.size(); ++i) {
        const Component& source = *components_[i];
        // Slot 0 holds the transform and is cloned even when its token is dead, as it is after
        // MarkDestroyed. Other components that were removed but not yet erased are left out of the
        // copy.
        if (i > 0 && !source.token_->alive) {
            continue;
        }
        std::unique_ptr<Component> clone = source.Clone();
        if (clone == nullptr) {
            continue;
        }
        clone->object_ = copy.get();
        map.Add(&source, clone.get());
        if (i == 0) {
            // The cast pointer is stored before the move, since clone.get() would be null
            // afterwards.
            copy->transform_ = static_cast<Transform*>(clone.get());
            copy->components_[0] = std::move(clone);
        } else {
            copy->components_.push_back(std::move(clone));
        }
    }
    for (const auto& child : children_) {
        if (child->IsDestroyed()) {
            continue;
        }
        std::unique_ptr<Object> childCopy = child->CloneInto(map);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

void Object::RemapDeep(const CloneMap& map) {
    for (auto& c : components_) {
        c->RemapReferences(map);
    }
    for (auto& child : children_) {
        child->RemapDeep(map);
    }
}

}  // namespace qipan::platform
