/*
 * Recycles copies of one template through a stack of weak references. The pool does not own its
 * instances, their parent or scene does, so an idle one may be destroyed elsewhere and is then
 * skipped. Spawn tries the stack before cloning.
 */
#include "media/ObjectPool.h"

#include "media/PoolMember.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace qipan {

ObjectPool::ObjectPool(const platform::Object& perfab, platform::Object* home, std::size_t capacity)
    : _perfab(&perfab), home_(home) {
    _instances.reserve(capacity);
}

platform::Object* ObjectPool::Spawn(platform::Object* parent) {
    platform::Object* instance = nullptr;
    // If the top entry was destroyed and the one below is alive, the first is discarded and the
    // second returned.
    while (instance == nullptr && !_instances.empty()) {
        instance = _instances.back().Get();  // destroyed meanwhile: dropped
        _instances.pop_back();
    }
    if (instance != nullptr) {
        if (parent != nullptr) {
            instance->SetParent(parent, true);
        } else if (instance->GetScene() != nullptr) {
            instance->SetParent(nullptr, true);
        }
        return instance;
    }
    const platform::Object* perfab = _perfab.Get();
    if (perfab == nullptr) {
        return nullptr;
    }
    std::unique_ptr<platform::Object> copy = perfab->Clone();
    copy->GetTransform().SetLocalPosition(platform::Vector3{});
    copy->GetTransform().SetLocalRotation(0.0F);
    // weak_from_this yields a usable link only while a shared_ptr owns the pool, as in GamePools;
    // Despawn there relies on it.
    copy->AddComponent<PoolMember>(weak_from_this());
    copy->SetActive(false);
    if (parent != nullptr) {
        return parent->AddChild(std::move(copy), true);
    }
    platform::Object* home = home_.Get();
    platform::Scene* scene = home != nullptr ? home->GetScene() : nullptr;
    // Without a scene the unique_ptr still owns the copy and destroys it on return.
    return scene != nullptr ? scene->AddRoot(std::move(copy)) : nullptr;
}

void ObjectPool::Despawn(platform::Object& object, platform::Object* parent) {
    if (parent != nullptr) {
        object.SetParent(parent, true);
    }
    object.SetActive(false);
    // Return an object once per spawn: nothing here looks for duplicates, and a second entry would
    // let two spawns hand out the same object.
    _instances.emplace_back(&object);
}

void ObjectPool::Clear() {
    while (!_instances.empty()) {
        if (platform::Object* idle = _instances.back().Get()) {
            idle->Destroy();
        }
        _instances.pop_back();
    }
}

}  // namespace qipan
