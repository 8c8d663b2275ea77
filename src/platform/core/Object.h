// Object: a node of the scene tree with a name, an active flag, ordered
// children and components (the first component is always its Transform).
//
// Ownership: a parent owns its children (std::unique_ptr), the Scene owns its
// root objects, an object owns its components. An object outside any scene
// (a template, or a fresh Clone()) is owned by whoever holds its unique_ptr and
// runs no lifecycle hooks. Everything else refers to objects through
// WeakRef<Object>, which reads as none once the object is destroyed.
//
// Destruction:
//   Destroy()          deferred: at once the object and its subtree read as
//                      none through weak refs, are skipped by Find and Update;
//                      OnDisable/OnDestroy run and memory is freed at the end of
//                      the current Scene::Update (Scene::FlushDestroyed). For an
//                      object outside a scene it is immediate (see below).
//   DestroyImmediate() runs the hooks and frees now. Never call it on an
//                      object whose component code is on the call stack.
//   A root outside a scene cannot free itself: its owner resets the pointer.
//
// Find("Root/bg/Tip") walks child names from this object (inactive children
// included, first match in sibling order); a path starting with '/' is
// absolute and resolved through the scene.
// Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

namespace qipan::platform {

class Scene;
class Transform;
class RectTransform;

class Object {
public:
    explicit Object(std::string name = "Object");
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A new object outside any scene (a template or a tree being built).
    static std::unique_ptr<Object> Create(std::string name);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Own flag, and the flag combined with every ancestor's.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Drawing layer (copied to clones; the app gives instances their parent's).
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Object* Parent() const { return parent_; }
    Scene* GetScene() const { return scene_; }
    // Destroy() or DestroyImmediate() was called on it or an ancestor.
    bool IsDestroyed() const { return !token_->alive; }
    const std::shared_ptr<LifeToken>& Token() const { return token_; }
    WeakRef<Object> Ref() { return WeakRef<Object>(this); }

    // --- children, in sibling order ---
    std::size_t ChildCount() const { return children_.size(); }
    Object* Child(std::size_t index) const;
    Object* CreateChild(std::string name);
    // Takes ownership and appends the tree as the last child.
    Object* AddChild(std::unique_ptr<Object> child, bool worldPositionStays = false);
    // Moves this object under `parent` (last sibling); nullptr makes it a root
    // of its scene. Returns false (and changes nothing) when the move is not
    // possible: this object is a root outside any scene (use AddChild), the new
    // parent is inside this subtree, or either side is destroyed.
    bool SetParent(Object* parent, bool worldPositionStays = true);
    // Removes this object from its parent or scene and hands over ownership;
    // null for a root outside a scene.
    std::unique_ptr<Object> Detach();
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Object& ancestor) const;  // true for itself too

    // Relative path of child names; leading '/' = absolute through the scene.
    Object* Find(std::string_view path) const;
    // This object's path from its root, "/Root/bg/Tip".
    std::string Path() const;

    // --- components ---
    Transform& GetTransform() const { return *transform_; }
    RectTransform* GetRectTransform() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Depth-first from this object; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // Removes the first T (never the Transform). In a scene the component reads
    // as removed at once; hooks run and memory is freed at the scene's flush.
    template <class T>
    bool RemoveComponent();
    bool RemoveComponent(Component* component);
    std::size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(std::size_t index) const { return components_[index].get(); }

    void Destroy();
    void DestroyImmediate();

    // Deep copy of this tree (names, flags, layer, components, children), outside
    // any scene; references between members of the tree are remapped.
    std::unique_ptr<Object> Clone() const;

private:
    friend class Scene;
    friend class Component;

    // Moves ownership of `self` (this object) under `parent`, or to the roots
    // of `scene` when parent is null, at `index` (clamped), entering or
    // leaving the scene as needed.
    void Place(std::unique_ptr<Object> self, Object* parent, Scene* scene, std::size_t index,
               bool worldPositionStays);
    std::unique_ptr<Object> ReleaseFromOwner();
    std::vector<std::unique_ptr<Object>>* Siblings() const;
    void UpdateActiveFlags();
    void RefreshComponentsDeep();
    void RefreshComponent(Component& component);
    void SetSceneDeep(Scene* scene);
    void LeaveScene();
    void MarkDestroyed();
    void RunDestroyHooks();
    void EraseComponent(Component* component);
    // OnDisable if it was enabled; with `destroying`, OnDestroy once if awoken.
    static void EndComponent(Component& component, bool destroying);
    std::unique_ptr<Object> CloneInto(CloneMap& map) const;
    void RemapDeep(const CloneMap& map);
    bool Owned() const { return parent_ != nullptr || scene_ != nullptr; }

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    int layer_ = 0;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool destroyQueued_ = false;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
    Transform* transform_ = nullptr;
    // Components are declared first so they outlive the children during
    // destruction (a child's hooks may still look at its parent).
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
};

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    if (IsDestroyed()) {
        return nullptr;
    }
    if constexpr (std::is_base_of_v<Transform, T>) {
        if (auto* existing = dynamic_cast<T*>(transform_)) {
            return existing;
        }
    }
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& c : components_) {
        if (c->token_->alive) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->token_->alive) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
    }
    return out;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (IsDestroyed() || (!includeInactive && !activeInHierarchy_)) {
        return nullptr;
    }
    if (T* t = GetComponent<T>()) {
        return t;
    }
    for (const auto& child : children_) {
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (IsDestroyed() || (!includeInactive && !activeInHierarchy_)) {
        return out;
    }
    for (T* t : GetComponents<T>()) {
        out.push_back(t);
    }
    for (const auto& child : children_) {
        for (T* t : child->GetComponentsInChildren<T>(includeInactive)) {
            out.push_back(t);
        }
    }
    return out;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* o = this; o != nullptr; o = o->parent_) {
        if (T* t = o->GetComponent<T>()) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
bool Object::RemoveComponent() {
    return RemoveComponent(GetComponent<T>());
}

}  // namespace qipan::platform
