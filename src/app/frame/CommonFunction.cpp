/*
 * Clones an object tree and attaches the copy to a parent or, with none given, to the scene that
 * holds the singleton root.
 */
#include "app/frame/CommonFunction.h"

#include "app/frame/SingletonRoot.h"
#include "platform/core/Scene.h"

namespace qipan {

platform::Object* CommonFunction::Place(const platform::Object& original,
                                        platform::Object* parent) {
    if (parent != nullptr) {
        return parent->AddChild(original.Clone(), false);
    }
    // The root only serves to find the scene; if either is absent the result is null and nothing
    // is cloned.
    platform::Object* root = SingletonRoot::Get();
    platform::Scene* scene = root != nullptr ? root->GetScene() : nullptr;
    return scene != nullptr ? scene->AddRoot(original.Clone()) : nullptr;
}

platform::Object* CommonFunction::Instantiate(const platform::Object* original,
                                              platform::Object* parent) {
    if (original == nullptr) {
        return nullptr;
    }
    if (parent == nullptr) {
        return Place(*original, nullptr);
    }
    std::unique_ptr<platform::Object> copy = original->Clone();
    // The layer is taken from the parent, a step Place does not do.
    copy->SetLayer(parent->Layer());
    platform::Object* placed = parent->AddChild(std::move(copy), false);
    if (placed == nullptr) {
        return nullptr;
    }
    platform::Transform& transform = placed->GetTransform();
    transform.SetLocalPosition(platform::Vector3{});
    transform.SetLocalRotation(0.0F);
    // Position and rotation are zeroed but the original's local scale is kept: a template at 0.5
    // stays 0.5 under its parent.
    transform.SetLocalScale(original->GetTransform().LocalScale());
    return placed;
}

}  // namespace qipan
