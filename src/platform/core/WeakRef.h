// Non-owning references to scene objects and components.
//
// Ownership in the scene: a parent owns its children, the scene owns its root
// objects, an object owns its components. Everything else (managers, tweens,
// callbacks, screens pointing at their controls) holds a WeakRef, which reads
// as none once its target is destroyed or marked for destruction.
//
// Every object and component carries a LifeToken shared with the references
// made to it; destroying the target clears the token's flag. Main thread only.
#pragma once

#include <memory>

namespace qipan::platform {

// Shared liveness flag of one object or component.
struct LifeToken {
    bool alive = true;
};

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads as none
    // Takes the target's token; T must offer `const std::shared_ptr<LifeToken>& Token() const`.
    WeakRef(T* target)  // NOLINT(google-explicit-constructor): mirrors pointer use
        : target_(target), token_(target != nullptr ? target->Token() : nullptr) {}
    template <class U>
    WeakRef(const WeakRef<U>& other)  // NOLINT(google-explicit-constructor): upcast
        : target_(other.Get()), token_(other.Get() != nullptr ? other.Get()->Token() : nullptr) {}

    // The target, or nullptr when it never was or is no longer alive.
    T* Get() const { return token_ != nullptr && token_->alive ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() {
        target_ = nullptr;
        token_.reset();
    }

    // Two references are equal when they point at the same target (dead ones
    // keep comparing by the address they were made with).
    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.target_ == b.target_; }
    friend bool operator==(const WeakRef& a, const T* b) { return a.Get() == b; }

private:
    T* target_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace qipan::platform
