// HitProbe2D: which object's hit area (HitArea2D) lies under a world point
// on a named layer. When several overlap, the topmost wins: the one drawn
// last, i.e. last in tree order (depth-first, roots in order, children in
// sibling order). Main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Vector2.h"

namespace qipan::platform {

class HitProbe2D {
public:
    // The topmost object whose area on `layer` contains `point`; none when
    // no area does.
    static Object* OverlapPoint(const Scene& scene, Vector2 point, std::string_view layer);
    // A probe from `origin` along `direction` up to `distance`: the first
    // area met. A zero-length direction tests `origin` alone.
    static Object* Raycast(const Scene& scene, Vector2 origin, Vector2 direction, float distance,
                           std::string_view layer);
    // Every object whose area on `layer` contains `point`, topmost first.
    static std::vector<Object*> OverlapPointAll(const Scene& scene, Vector2 point,
                                                std::string_view layer);
};

}  // namespace qipan::platform
