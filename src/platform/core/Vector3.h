// Three-component float vector for transform positions and scales. z only
// matters for ordering-free 2D layout (it is carried, never used for depth).
#pragma once

#include <cmath>

#include "platform/core/Vector2.h"

namespace qipan::platform {

// Carries three floats by value with component-wise arithmetic, each operator returning a new
// vector. A default value is all zeros, so a scale has to start from One() instead. Equality
// compares the floats exactly, so results that differ by rounding are unequal.
struct Vector3 {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0F)
        : x(xValue), y(yValue), z(zValue) {}
    // z becomes 0, so a scale built this way flattens z.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y) {}

    static constexpr Vector3 One() { return {1.0F, 1.0F, 1.0F}; }
    static constexpr Vector3 Zero() { return {}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 XY() const { return {x, y}; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // t is not clamped: from 0 to 10, a t of 1.5 gives 15.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

}  // namespace qipan::platform
