// MonoSingleton<T>: a component singleton. T derives from MonoSingleton<T>.
//
// Instance():
//   1. an existing live T (the slot, else the first live T known to the
//      per-type registry, which stands in for a scene search);
//   2. otherwise, when the root "Main" exists, a new child of it named after
//      T's type, carrying a new T;
//   3. Init() of the one found or made (once);
//   4. the T, or null when there is neither a T nor "Main".
// When a T first becomes active it takes the empty slot and runs Init(); a
// second T does not replace the first. A destroyed T reads as none.
// Main thread only.
#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "app/frame/SingletonRoot.h"
#include "app/frame/TypeName.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"

namespace qipan {

template <class T>
class MonoSingleton : public platform::Component {
public:
    static T* Instance();

    // Empties the slot (application quit); the object itself stays.
    static void ClearInstance() { m_Instance.Reset(); }
    // The slot without any search (null when empty or destroyed).
    static T* Peek() { return m_Instance.Get(); }

    virtual void Init() {}

    std::unique_ptr<platform::Component> Clone() const override {
        if constexpr (std::is_copy_constructible_v<T>) {
            return std::make_unique<T>(static_cast<const T&>(*this));
        } else {
            return std::make_unique<T>();
        }
    }

protected:
    MonoSingleton() = default;
    MonoSingleton(const MonoSingleton& other) : platform::Component(other) {}

    // First activation: take the empty slot. Subclasses that replace this
    // step call Register() to stay findable.
    void Awake() override {
        Register();
        if (!m_Instance) {
            m_Instance = platform::WeakRef<T>(static_cast<T*>(this));
            inited_ = true;
            Init();
        }
    }

    // Makes this T findable by Instance() without taking the slot.
    void Register() {
        auto& live = registry_;
        live.erase(std::remove_if(live.begin(), live.end(),
                                  [](const platform::WeakRef<T>& r) { return !r; }),
                   live.end());
        live.emplace_back(static_cast<T*>(this));
    }

private:
    static T* FindExisting() {
        for (const platform::WeakRef<T>& ref : registry_) {
            if (T* t = ref.Get()) {
                return t;
            }
        }
        return nullptr;
    }

    inline static platform::WeakRef<T> m_Instance;
    inline static std::vector<platform::WeakRef<T>> registry_;
    bool inited_ = false;
};

template <class T>
T* MonoSingleton<T>::Instance() {
    if (T* current = m_Instance.Get()) {
        return current;
    }
    T* found = FindExisting();
    if (found == nullptr) {
        if (platform::Object* root = SingletonRoot::Get()) {
            platform::Object* holder = root->CreateChild(SimpleTypeName<T>());
            found = holder->AddComponent<T>();
        }
    }
    if (found == nullptr) {
        return nullptr;
    }
    m_Instance = platform::WeakRef<T>(found);
    auto* base = static_cast<MonoSingleton<T>*>(found);
    if (!base->inited_) {
        base->inited_ = true;
        found->Init();
    }
    return found;
}

}  // namespace qipan
