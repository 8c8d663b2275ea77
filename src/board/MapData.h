// MapData: the geometry of one board point. Board coordinates: x is the
// column from the left, y the row from the top; the cell index is
// y * columns + x (Gomoku 15 x 15: 0..224, Chinese chess 9 x 10: 0..89).
// A value type, copied wherever it goes.
#pragma once

#include <cstdint>

#include "platform/core/Vector2Int.h"
#include "platform/core/Vector3.h"

namespace qipan {

struct MapData {
    std::int32_t Index = 0;         // cell index
    platform::Vector2Int IndexPos;  // (x, y) of the point
    platform::Vector3 pos;          // centre, local to the board layer
    platform::Vector3 size;         // scale of the cell view and its piece view

    bool operator==(const MapData&) const = default;
};

}  // namespace qipan
