// Object: making and freeing objects. The other concerns of the class are in
// ObjectActivity, ObjectHierarchy, ObjectPaths, ObjectComponents,
// ObjectDestruction and ObjectCloning (.cpp).
#include "platform/core/Object.h"

#include <algorithm>
#include <utility>

#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace qipan::platform {

Object::Object(std::string name) : name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->object_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

Object::~Object() {
    // Hooks of the subtree normally ran already (Destroy paths); this covers
    // trees dropped by their owner. Children run their own in their destructors.
    for (auto& c : components_) {
        EndComponent(*c, true);
    }
    if (scene_ != nullptr) {
        if (destroyQueued_) {
            std::erase(scene_->pendingDestroy_, this);
        }
        for (auto& c : components_) {
            if (c->removalPending_) {
                std::erase(scene_->pendingRemoval_, c.get());
            }
        }
    }
    token_->alive = false;
    for (auto& c : components_) {
        c->token_->alive = false;
    }
}

std::unique_ptr<Object> Object::Create(std::string name) {
    return std::make_unique<Object>(std::move(name));
}

}  // namespace qipan::platform
