/*
 * Puts clones of template objects into the scene, leaving the template untouched. Place attaches
 * the clone under the parent, or as a scene root when there is none; Instantiate with a parent
 * also sets layer and local transform.
 */
#include "app/CommonFunction.h"

#include "app/SingletonRoot.h"
#include "platform/core/Scene.h"

namespace qipan {

Object* CommonFunction::Place(const Object& original, Object* parent) {
    if (parent != nullptr) {
        return parent->AddChild(original.Clone(), false);
    }
    // With no parent, the scene is taken from the singleton root; without either, the result is
    // null and nothing is cloned.
    Object* root = SingletonRoot::Get();
    Scene* scene = root != nullptr ? root->GetScene() : nullptr;
    return scene != nullptr ? scene->AddRoot(original.Clone()) : nullptr;
}

Object* CommonFunction::Instantiate(const Object* original, Object* parent) {
    if (original == nullptr) {
        return nullptr;
    }
    if (parent == nullptr) {
        return Place(*original, nullptr);
    }
    std::unique_ptr<Object> copy = original->Clone();
    copy->SetLayer(parent->Layer());
    Object* placed = parent->AddChild(std::move(copy), false);
    if (placed == nullptr) {
        return nullptr;
    }
    Transform& transform = placed->GetTransform();
    transform.SetLocalPosition(Vector3{});
    transform.SetLocalRotation(0.0F);
    // Position and rotation are reset, but the template's own scale is kept.
    transform.SetLocalScale(original->GetTransform().LocalScale());
    return placed;
}

}  // namespace qipan
