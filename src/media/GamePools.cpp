/*
 * Keeps a map from template address to pool and routes spawns and returns through it. PoolFor is
 * where pools are made; Despawn does not use the map but follows the PoolMember that the pool put
 * on the object.
 */
#include "media/GamePools.h"

#include <string>

#include "media/PoolMember.h"
#include "platform/log/Logger.h"

namespace qipan {

ObjectPool& GamePools::PoolFor(const platform::Object& perfab, std::size_t capacity) {
    // Indexing inserts a null entry for a new address, which the test below fills at once;
    // FindPool uses find so that a mere query adds nothing.
    auto& pool = _objectPools[&perfab];
    // A pool whose template is gone belongs to an object that merely reused
    // the address: start afresh.
    if (pool == nullptr || pool->Perfab() != &perfab) {
        // Replacing a stale pool drops its last owner, so PoolMember links to it expire and
        // Despawn reports those objects as having no pool.
        pool = std::make_shared<ObjectPool>(perfab, &GetObject(), capacity);
    }
    return *pool;
}

platform::Object* GamePools::Spawn(const platform::Object& perfab, platform::Object* parent) {
    return PoolFor(perfab, 1).Spawn(parent);
}

void GamePools::Despawn(platform::Object& object) {
    auto* member = object.GetComponent<PoolMember>();
    std::shared_ptr<ObjectPool> pool = member != nullptr ? member->myPool.lock() : nullptr;
    if (pool == nullptr) {
        platform::Log::Error(object.Name() + "  no pool");
        return;
    }
    pool->Despawn(object, &GetObject());
}

void GamePools::PreparePool(const platform::Object& perfab, std::int32_t capacity) {
    if (FindPool(perfab) == nullptr) {
        // Zero and negative hints become 1 before the cast; -1 cast directly would ask for an
        // enormous reserve.
        PoolFor(perfab, capacity > 0 ? static_cast<std::size_t>(capacity) : 1);
    }
}

void GamePools::ClearAll() {
    for (auto& [perfab, pool] : _objectPools) {
        pool->Clear();
    }
}

ObjectPool* GamePools::FindPool(const platform::Object& perfab) const {
    auto it = _objectPools.find(&perfab);
    if (it == _objectPools.end() || it->second->Perfab() != &perfab) {
        return nullptr;
    }
    return it->second.get();
}

}  // namespace qipan
