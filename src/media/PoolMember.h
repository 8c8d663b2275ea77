// PoolMember: marks an object made by an ObjectPool and names that pool.
#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace qipan {

class ObjectPool;

class PoolMember : public platform::Cloneable<PoolMember> {
public:
    PoolMember() = default;
    explicit PoolMember(std::weak_ptr<ObjectPool> pool) : myPool(std::move(pool)) {}
    PoolMember(const PoolMember&) = default;

    // The owning pool; expired once the pools are gone.
    std::weak_ptr<ObjectPool> myPool;
};

}  // namespace qipan
