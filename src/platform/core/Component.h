// Component: behaviour and data attached to an Object.
//
// Ownership: an Object owns its components; code elsewhere keeps a
// WeakRef<Component> (or WeakRef<T>), which reads as none once the component is
// removed or its object destroyed.
//
// Lifecycle, as a game engine calls it (only for objects that live in a Scene;
// template trees outside a scene never run hooks):
//   Awake      once, when the object is first active in the hierarchy
//              (even if the component itself is disabled)
//   OnEnable   each time the component becomes active-and-enabled
//   Start      once, before the component's first Update
//   Update     every Scene::Update while active-and-enabled
//   OnDisable  each time it stops being active-and-enabled (also before removal)
//   OnDestroy  once, when it is removed or its object is destroyed (if awoken)
// Main thread only.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/core/WeakRef.h"

namespace qipan::platform {

class Object;
class Transform;
class CloneMap;

class Component {
public:
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    // The owning object (always set once attached).
    Object& GetObject() const { return *object_; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // True while the owner is active in the hierarchy of a scene, the component
    // is enabled and it has not been removed.
    bool IsActiveAndEnabled() const;
    bool IsRemoved() const { return !token_->alive; }

    const std::shared_ptr<LifeToken>& Token() const { return token_; }

    // Copy of this component's settings for Object::Clone (each component type
    // provides one; Cloneable<> below writes it from the copy constructor).
    virtual std::unique_ptr<Component> Clone() const = 0;
    // After a whole tree was cloned: rewrite references that pointed into the
    // source tree so they point at the matching clones.
    virtual void RemapReferences(const CloneMap& map) { (void)map; }

protected:
    Component() = default;
    // Copies only the settings (enabled flag); the copy is unattached and fresh.
    Component(const Component& other) : enabled_(other.enabled_) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Scene;

    Object* object_ = nullptr;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyDelivered_ = false;
    bool removalPending_ = false;  // removed; freed at the scene's next flush
};

// Maps objects and components of a source tree to their clones.
class CloneMap {
public:
    void Add(const void* source, void* clone) { map_[source] = clone; }
    // The clone of `source`, or `source` itself when it lies outside the cloned tree.
    template <class T>
    T* Resolve(T* source) const {
        auto it = map_.find(source);
        return it == map_.end() ? source : static_cast<T*>(it->second);
    }
    template <class T>
    WeakRef<T> Resolve(const WeakRef<T>& ref) const {
        return WeakRef<T>(Resolve(ref.Get()));
    }

private:
    std::unordered_map<const void*, void*> map_;
};

// CRTP helper: Clone() through the derived class's copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    using Base::Base;
};

}  // namespace qipan::platform
