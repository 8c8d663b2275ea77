// Two-component integer vector: grid points, cell coordinates.
#pragma once

namespace qipan::platform {

// Adds, subtracts and compares pairs of whole numbers, exactly and without rounding; sums must
// stay within the range of int, and a default value is (0, 0).
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int xValue, int yValue) : x(xValue), y(yValue) {}

    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace qipan::platform
