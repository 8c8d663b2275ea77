// UIDynamicItem: the marker on each item object of a UIDynamic list. Index
// is the data index the object shows, -1 while it is recycled.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace qipan {

class UIDynamicItem : public platform::Cloneable<UIDynamicItem> {
public:
    std::int32_t Index() const { return index_; }
    void Index(std::int32_t index) { index_ = index; }

private:
    std::int32_t index_ = -1;
};

}  // namespace qipan
