// Axis-aligned rectangle: x, y is the lower-left corner (y grows up).
#pragma once

#include "platform/core/Vector2.h"

namespace qipan::platform {

// The far edges are derived, so changing x or y moves the rectangle without resizing it. Contains
// includes all four edges: rectangles at x 0 and x 10, both 10 wide, share the points at x 10.
struct Rect {
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5F, y + height * 0.5F}; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace qipan::platform
