// EUICanvas: the three layers screens are shown on. Top is drawn above
// Middle and Middle above Bottom.
#pragma once

#include <cstdint>

namespace qipan {

enum class EUICanvas : std::int32_t {
    Bottom = 0,
    Middle = 1,
    Top = 2,
};

}  // namespace qipan
