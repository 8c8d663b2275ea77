// ObjectPool: reusable copies of one template. Idle instances wait inactive
// on a stack (last returned, first reused); Spawn hands one out, still
// inactive: the caller activates and places it. Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"

namespace qipan {

class ObjectPool : public std::enable_shared_from_this<ObjectPool> {
public:
    // `perfab` must outlive the pool's use; `home` is where a spawn without a
    // parent goes (a root of home's scene).
    ObjectPool(const platform::Object& perfab, platform::Object* home, std::size_t capacity = 1);

    // An idle instance still alive, or a new copy of the template at position
    // zero with no rotation, marked with a PoolMember; attached to `parent`
    // keeping its world position. Null when no object could be placed.
    platform::Object* Spawn(platform::Object* parent);
    // Attaches `object` to `parent`, deactivates it and keeps it for reuse.
    void Despawn(platform::Object& object, platform::Object* parent);
    // Destroys every idle instance.
    void Clear();

    const platform::Object* Perfab() const { return _perfab.Get(); }
    std::size_t IdleCount() const { return _instances.size(); }

private:
    std::vector<platform::WeakRef<platform::Object>> _instances;
    platform::WeakRef<const platform::Object> _perfab;
    platform::WeakRef<platform::Object> home_;
};

}  // namespace qipan
