// GamePools: one ObjectPool per template, made on first use and kept for the
// process. Idle instances wait, inactive, under the GamePools object.
// Main thread only.
#pragma once

#include <cstddef>
#include <map>
#include <memory>

#include "app/frame/MonoSingleton.h"
#include "media/ObjectPool.h"
#include "platform/core/Object.h"

namespace qipan {

class GamePools : public MonoSingleton<GamePools> {
public:
    GamePools() = default;
    GamePools(const GamePools&) : GamePools() {}

    // An instance of `perfab` (inactive) attached to `parent`.
    platform::Object* Spawn(const platform::Object& perfab, platform::Object* parent);
    // Returns a pooled object to its pool; an object no pool made logs
    // "<name>  no pool" and stays as it was.
    void Despawn(platform::Object& object);
    // Makes the template's pool with that capacity hint unless it has one.
    void PreparePool(const platform::Object& perfab, std::int32_t capacity);
    // Destroys every idle instance; the pools stay.
    void ClearAll();

    ObjectPool* FindPool(const platform::Object& perfab) const;
    std::size_t PoolCount() const { return _objectPools.size(); }

private:
    ObjectPool& PoolFor(const platform::Object& perfab, std::size_t capacity);

    std::map<const platform::Object*, std::shared_ptr<ObjectPool>> _objectPools;
};

}  // namespace qipan
