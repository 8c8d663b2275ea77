// Callbacks with identity.
//
// BasicCallback<Args...> made from (target object, member function) compares
// equal to any other made from the same target and the same member, even when
// made anew: timers and listeners are removed and de-duplicated by identity.
// When the target carries a LifeToken (objects and components), calling the
// callback after the target is gone does nothing.
//
// FromFunction() wraps any callable for uses that need no comparison; such a
// callback equals only its own copies.
//
// A callback does not own its target. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/WeakRef.h"

namespace qipan::platform {

template <class... Args>
class BasicCallback {
public:
    BasicCallback() = default;

    // `method` is a pointer to a member function of T callable with Args...
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> BasicCallback(T* target, M method)
        : target_(const_cast<void*>(static_cast<const void*>(target))),
          member_(std::make_shared<const MemberCall<std::remove_cv_t<T>, M>>(method)) {
        if constexpr (requires { target->Token(); }) {
            if (target != nullptr) {
                token_ = target->Token();
            }
        }
    }

    template <class F>
    static BasicCallback FromFunction(F&& function) {
        BasicCallback cb;
        cb.function_ = std::make_shared<std::function<void(Args...)>>(std::forward<F>(function));
        return cb;
    }

    // Calls the target; nothing when empty or when the target is gone.
    void operator()(Args... args) const {
        if (function_ != nullptr) {
            (*function_)(std::forward<Args>(args)...);
        } else if (member_ != nullptr && target_ != nullptr && TargetAlive()) {
            member_->Invoke(target_, std::forward<Args>(args)...);
        }
    }

    bool Empty() const { return member_ == nullptr && function_ == nullptr; }
    explicit operator bool() const { return !Empty(); }
    // False once a tracked target was destroyed (always true for untracked ones).
    bool TargetAlive() const { return token_ == nullptr || token_->alive; }
    const void* Target() const { return target_; }

    friend bool operator==(const BasicCallback& a, const BasicCallback& b) {
        if (a.function_ != nullptr || b.function_ != nullptr) {
            return a.function_ == b.function_;
        }
        if (a.member_ == nullptr || b.member_ == nullptr) {
            return a.member_ == b.member_;
        }
        return a.target_ == b.target_ && a.member_->Equals(*b.member_);
    }

private:
    // Type-erased member function; equal when the same member of the same class.
    struct Call {
        virtual ~Call() = default;
        virtual void Invoke(void* target, Args... args) const = 0;
        virtual bool Equals(const Call& other) const = 0;
        virtual const void* Tag() const = 0;
    };

    template <class T, class M>
    struct MemberCall final : Call {
        static constexpr char kTag = 0;  // one address per (class, member type)
        explicit MemberCall(M m) : method(m) {}
        void Invoke(void* target, Args... args) const override {
            (static_cast<T*>(target)->*method)(std::forward<Args>(args)...);
        }
        bool Equals(const Call& other) const override {
            return other.Tag() == Tag() && static_cast<const MemberCall&>(other).method == method;
        }
        const void* Tag() const override { return &kTag; }
        M method;
    };

    void* target_ = nullptr;
    std::shared_ptr<const Call> member_;
    std::shared_ptr<LifeToken> token_;
    std::shared_ptr<std::function<void(Args...)>> function_;
};

// A callback with no arguments (timers, completions, click handlers).
using Callback = BasicCallback<>;

}  // namespace qipan::platform
