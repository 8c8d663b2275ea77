// CommonData: a scene component whose start and per-frame steps do nothing.
#pragma once

#include "platform/core/Component.h"

namespace qipan {

class CommonData : public platform::Cloneable<CommonData> {
public:
    CommonData() = default;
    CommonData(const CommonData&) = default;
};

}  // namespace qipan
