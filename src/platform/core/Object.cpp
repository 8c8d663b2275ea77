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

float SafeDivide(float value, float by) {
    return by == 0.0F ? 0.0F : value / by;
}

void Apply(Transform& t, const WorldPlacement& w) {
    const Transform* parent = t.Parent();
    const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::One();
    t.SetLocalScale({SafeDivide(w.scale.x, parentScale.x), SafeDivide(w.scale.y, parentScale.y),
                     SafeDivide(w.scale.z, parentScale.z)});
    t.SetRotation(w.rotation);
    t.SetPosition(w.position);
}

// Splits "a/b/c" into segments; false when a segment is empty.
bool ForEachSegment(std::string_view path, std::vector<std::string_view>& out) {
    out.clear();
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (end == start) {
            return false;
        }
        out.push_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return true;
}

Object* FindChildNamed(const Object& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        Object* child = parent.Child(i);
        if (!child->IsDestroyed() && child->Name() == name) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace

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

// --- activity ---

void Object::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    UpdateActiveFlags();
    if (scene_ != nullptr) {
        RefreshComponentsDeep();
    }
}

void Object::UpdateActiveFlags() {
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
    const bool run = live() && c.enabled_;
    if (run && !c.enableDelivered_) {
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
        if (Object* c = child.Get(); c != nullptr && c->parent_ == this) {
            c->RefreshComponentsDeep();
        }
    }
}

// --- hierarchy ---

Object* Object::Child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

Object* Object::CreateChild(std::string name) {
    return AddChild(Create(std::move(name)));
}

Object* Object::AddChild(std::unique_ptr<Object> child, bool worldPositionStays) {
    if (child == nullptr || child->Owned() || child.get() == this || IsChildOf(*child)) {
        return nullptr;
    }
    Object* raw = child.get();
    raw->Place(std::move(child), this, scene_, children_.size(), worldPositionStays);
    return raw;
}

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
    std::unique_ptr<Object> self = std::move(*it);
    siblings->erase(it);
    parent_ = nullptr;
    return self;
}

void Object::Place(std::unique_ptr<Object> self, Object* parent, Scene* scene, std::size_t index,
                   bool worldPositionStays) {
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
    UpdateActiveFlags();
    if (scene_ != scene) {
        SetSceneDeep(scene);
    }
    if (scene_ != nullptr) {
        RefreshComponentsDeep();
    }
}

bool Object::SetParent(Object* parent, bool worldPositionStays) {
    if (IsDestroyed() || !Owned() || (parent != nullptr && parent->IsDestroyed())) {
        return false;
    }
    if (parent != nullptr && parent->IsChildOf(*this)) {
        return false;
    }
    Scene* target = parent != nullptr ? parent->scene_ : scene_;
    if (parent == nullptr && target == nullptr) {
        return false;  // a child outside a scene has nobody to own it as a root
    }
    if (parent == parent_ && target == scene_) {
        return true;
    }
    WorldPlacement placement;
    if (worldPositionStays) {
        placement = Capture(*transform_);
    }
    std::unique_ptr<Object> self = ReleaseFromOwner();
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
    if (!IsDestroyed()) {
        std::erase_if(components_, [](const auto& c) { return !c->token_->alive; });
    }
    for (auto& child : children_) {
        child->LeaveScene();
    }
    // Children that were waiting to be destroyed go now.
    std::erase_if(children_, [](const auto& c) { return c->IsDestroyed(); });
}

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
    const auto to =
        static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings->size()) - 1));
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

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* o = this; o != nullptr; o = o->parent_) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

Object* Object::Find(std::string_view path) const {
    if (!path.empty() && path.front() == '/') {
        if (scene_ != nullptr) {
            return scene_->Find(path);
        }
        // Outside a scene the absolute path starts at this tree's root.
        const Object* top = this;
        while (top->parent_ != nullptr) {
            top = top->parent_;
        }
        path.remove_prefix(1);
        const std::size_t slash = path.find('/');
        if (path.substr(0, slash) != top->name_ || top->IsDestroyed()) {
            return nullptr;
        }
        return slash == std::string_view::npos ? const_cast<Object*>(top)
                                               : top->Find(path.substr(slash + 1));
    }
    if (IsDestroyed()) {
        return nullptr;
    }
    if (path.empty()) {
        return const_cast<Object*>(this);
    }
    std::vector<std::string_view> segments;
    if (!ForEachSegment(path, segments)) {
        return nullptr;
    }
    const Object* at = this;
    for (std::string_view segment : segments) {
        at = FindChildNamed(*at, segment);
        if (at == nullptr) {
            return nullptr;
        }
    }
    return const_cast<Object*>(at);
}

std::string Object::Path() const {
    if (parent_ == nullptr) {
        return "/" + name_;
    }
    return parent_->Path() + "/" + name_;
}

// --- components ---

RectTransform* Object::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(transform_);
}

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
    EndComponent(*component, true);
    std::erase_if(components_, [component](const auto& c) { return c.get() == component; });
}

// --- destruction ---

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
    if (Owned()) {
        std::unique_ptr<Object> self = ReleaseFromOwner();
        self.reset();
    }
}

// --- cloning ---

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
