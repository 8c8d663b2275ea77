// Object: parents, children, sibling order and moving between scenes.
#include "platform/core/Object.h"

#include <algorithm>
#include <utility>

#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace qipan::platform {

namespace {

// World placement of a transform, kept across a change of parent.
struct WorldPlacement {
    Vector3 position;
    float rotation = 0.0F;
    Vector3 scale;
};

WorldPlacement Capture(const Transform& t) {
    return {t.Position(), t.Rotation(), t.LossyScale()};
}

// A parent flattened to zero scale gives a local scale of 0 instead of an infinity or NaN.
float SafeDivide(float value, float by) {
    return by == 0.0F ? 0.0F : value / by;
}

// Must run after the new parent is linked, since it converts against t.Parent(). A world scale of
// 2 under a parent scaled by 4 becomes a local scale of 0.5.
void Apply(Transform& t, const WorldPlacement& w) {
    const Transform* parent = t.Parent();
    const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::One();
    t.SetLocalScale({SafeDivide(w.scale.x, parentScale.x), SafeDivide(w.scale.y, parentScale.y),
                     SafeDivide(w.scale.z, parentScale.z)});
    t.SetRotation(w.rotation);
    t.SetPosition(w.position);
}

}  // namespace

Object* Object::Child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

Object* Object::CreateChild(std::string name) {
    return AddChild(Create(std::move(name)));
}

// Takes in only an object that nobody owns yet; one that already has a place is moved with
// SetParent. The IsChildOf test refuses a child whose own tree contains this object, which would
// close a loop.
Object* Object::AddChild(std::unique_ptr<Object> child, bool worldPositionStays) {
    if (child == nullptr || child->Owned() || child.get() == this || IsChildOf(*child)) {
        return nullptr;
    }
    Object* raw = child.get();
    raw->Place(std::move(child), this, scene_, children_.size(), worldPositionStays);
    return raw;
}

// Names the list that holds the owning pointer: the parent's children, else the scene's roots.
// Null means the object is held from outside, for example after Detach.
std::vector<std::unique_ptr<Object>>* Object::Siblings() const {
    if (parent_ != nullptr) {
        return &parent_->children_;
    }
    if (scene_ != nullptr) {
        return &scene_->roots_;
    }
    return nullptr;
}

std::unique_ptr<Object> Object::ReleaseFromOwner() {
    auto* siblings = Siblings();
    if (siblings == nullptr) {
        return nullptr;
    }
    auto it = std::find_if(siblings->begin(), siblings->end(),
                           [this](const auto& p) { return p.get() == this; });
    // The pointer is moved out before the slot is erased, so the erase does not free the object.
    // scene_ is left as it was; a caller that takes the object out of the scene must also call
    // LeaveScene.
    std::unique_ptr<Object> self = std::move(*it);
    siblings->erase(it);
    parent_ = nullptr;
    return self;
}

// Links an unowned object into its new list and brings its state up to date. With a null parent
// the scene must be given, because its roots become the list.
void Object::Place(std::unique_ptr<Object> self, Object* parent, Scene* scene, std::size_t index,
                   bool worldPositionStays) {
    // Captured before parent_ changes, because the world values are worked out through the parent
    // chain.
    WorldPlacement placement;
    if (worldPositionStays) {
        placement = Capture(*transform_);
    }
    auto& siblings = parent != nullptr ? parent->children_ : scene->roots_;
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    parent_ = parent;
    if (worldPositionStays) {
        Apply(*transform_, placement);
    }
    // Active flags and scene pointers are settled before RefreshComponentsDeep, so that components
    // are refreshed against the new place and not the old one.
    UpdateActiveFlags();
    if (scene_ != scene) {
        SetSceneDeep(scene);
    }
    if (scene_ != nullptr) {
        RefreshComponentsDeep();
    }
}

// Moves an owned object under a new parent, or makes it a root of its current scene when parent is
// null. False means nothing was changed.
bool Object::SetParent(Object* parent, bool worldPositionStays) {
    if (IsDestroyed() || !Owned() || (parent != nullptr && parent->IsDestroyed())) {
        return false;
    }
    // IsChildOf counts an object as its own child, so this refuses both the object itself and its
    // descendants as the parent.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        return false;
    }
    Scene* target = parent != nullptr ? parent->scene_ : scene_;
    if (parent == nullptr && target == nullptr) {
        return false;  // a child outside a scene has nobody to own it as a root
    }
    // Already in place: the sibling order is kept and no hooks run.
    if (parent == parent_ && target == scene_) {
        return true;
    }
    // Captured here and applied after Place, which is told false: by the time Place runs,
    // ReleaseFromOwner has cleared parent_ and the old world values could no longer be read.
    WorldPlacement placement;
    if (worldPositionStays) {
        placement = Capture(*transform_);
    }
    std::unique_ptr<Object> self = ReleaseFromOwner();
    // Only a real change of scene sends OnDisable; a move within the scene skips it.
    if (scene_ != nullptr && scene_ != target) {
        LeaveScene();
    }
    const std::size_t end = parent != nullptr ? parent->children_.size() : target->roots_.size();
    Place(std::move(self), parent, target, end, false);
    if (worldPositionStays) {
        Apply(*transform_, placement);
    }
    return true;
}

// Hands ownership to the caller and takes the whole subtree out of the scene. Null when the object
// is destroyed or has no owner.
std::unique_ptr<Object> Object::Detach() {
    if (IsDestroyed() || !Owned()) {
        return nullptr;
    }
    std::unique_ptr<Object> self = ReleaseFromOwner();
    if (scene_ != nullptr) {
        LeaveScene();
    }
    UpdateActiveFlags();
    return self;
}

void Object::SetSceneDeep(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) {
        child->SetSceneDeep(scene);
    }
}

void Object::LeaveScene() {
    // Deliver OnDisable while the object still counts as in its scene, then
    // settle what the scene still had queued for this subtree.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        EndComponent(*components_[i], false);
    }
    // The scene's queues hold raw pointers, so entries for this object must go before scene_ is
    // cleared; a later flush would otherwise act on an object that has left.
    if (destroyQueued_) {
        std::erase(scene_->pendingDestroy_, this);
        destroyQueued_ = false;
    }
    for (auto& c : components_) {
        if (c->removalPending_) {
            std::erase(scene_->pendingRemoval_, c.get());
            c->removalPending_ = false;
        }
    }
    scene_ = nullptr;
    // The scene will no longer erase removed components, so a live object drops them here. A
    // destroyed one is skipped: all its tokens are dead, so the erase would take its transform
    // too, and its parent frees it whole below.
    if (!IsDestroyed()) {
        std::erase_if(components_, [](const auto& c) { return !c->token_->alive; });
    }
    for (auto& child : children_) {
        child->LeaveScene();
    }
    // Children that were waiting to be destroyed go now.
    std::erase_if(children_, [](const auto& c) { return c->IsDestroyed(); });
}

// Also 0 when the object is in no list, so 0 alone does not prove that it is the first sibling.
int Object::SiblingIndex() const {
    const auto* siblings = Siblings();
    if (siblings == nullptr) {
        return 0;
    }
    for (std::size_t i = 0; i < siblings->size(); ++i) {
        if ((*siblings)[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void Object::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (siblings == nullptr) {
        return;
    }
    const auto from = static_cast<std::size_t>(SiblingIndex());
    // The list holds at least this object, so the upper bound is never below 0. An index of -5
    // becomes 0, and 99 in a list of four becomes 3.
    const auto to =
        static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings->size()) - 1));
    // Rotating moves one entry and keeps the order of the others. In A B C D, moving A from 0 to 2
    // gives B C A D; moving D from 3 to 1 gives A D B C.
    if (from < to) {
        std::rotate(siblings->begin() + static_cast<std::ptrdiff_t>(from),
                    siblings->begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    siblings->begin() + static_cast<std::ptrdiff_t>(to) + 1);
    } else if (to < from) {
        std::rotate(siblings->begin() + static_cast<std::ptrdiff_t>(to),
                    siblings->begin() + static_cast<std::ptrdiff_t>(from),
                    siblings->begin() + static_cast<std::ptrdiff_t>(from) + 1);
    }
}

void Object::SetAsLastSibling() {
    const auto* siblings = Siblings();
    if (siblings != nullptr) {
        SetSiblingIndex(static_cast<int>(siblings->size()) - 1);
    }
}

void Object::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// The walk starts at the object itself, so an object is a child of itself. SetParent relies on
// this.
bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* o = this; o != nullptr; o = o->parent_) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace qipan::platform
