/*
 * Answers point and segment queries against the hit areas of one layer. Each query gathers the
 * live areas afresh through AreasOn, so moved, disabled or relabelled areas count at once. The
 * list is in tree order and the queries walk it backwards, which is what puts the topmost area
 * first. Raycast adds Entry, which tells how far along the segment an area is met.
 */
#include "platform/input/HitProbe2D.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

#include "platform/input/HitArea2D.h"

namespace qipan::platform {
namespace {

// Live areas on `layer`, in tree order (the last one is the topmost).
std::vector<const HitArea2D*> AreasOn(const Scene& scene, std::string_view layer) {
    std::vector<const HitArea2D*> areas;
    for (const HitArea2D* area : scene.FindComponents<HitArea2D>()) {
        if (area->Live() && area->LayerName() == layer) {
            areas.push_back(area);
        }
    }
    return areas;
}

// Where along origin + t * direction (t in 0..1) the segment enters `rect`;
// none when it misses. Slab test, one axis at a time.
std::optional<float> Entry(const Rect& rect, Vector2 origin, Vector2 delta) {
    // The segment is inside the rectangle while t lies between enter and leave; each axis narrows
    // that range, and an empty range is a miss. For x 10..20, y 0..10, origin (0, 5) and delta
    // (40, 0), the x axis gives 0.25..0.5 and the result is 0.25. An origin already inside returns
    // 0.
    float enter = 0.0F;
    float leave = 1.0F;
    const float lows[2] = {rect.x, rect.y};
    const float highs[2] = {rect.XMax(), rect.YMax()};
    const float starts[2] = {origin.x, origin.y};
    const float steps[2] = {delta.x, delta.y};
    for (std::size_t axis = 0; axis < 2; ++axis) {
        // No movement on this axis would mean dividing by zero; the start must simply lie between
        // the edges, which count as inside.
        if (steps[axis] == 0.0F) {
            if (starts[axis] < lows[axis] || starts[axis] > highs[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float t0 = (lows[axis] - starts[axis]) / steps[axis];
        float t1 = (highs[axis] - starts[axis]) / steps[axis];
        // Moving towards smaller coordinates meets the high edge first, so the two are put in
        // order.
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) {
            return std::nullopt;
        }
    }
    return enter;
}

}  // namespace

Object* HitProbe2D::OverlapPoint(const Scene& scene, Vector2 point, std::string_view layer) {
    const std::vector<const HitArea2D*> areas = AreasOn(scene, layer);
    for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
        if ((*it)->WorldRect().Contains(point)) {
            return &(*it)->GetObject();
        }
    }
    return nullptr;
}

std::vector<Object*> HitProbe2D::OverlapPointAll(const Scene& scene, Vector2 point,
                                                 std::string_view layer) {
    // Entries are made per area rather than per object, and an empty result means nothing was hit.
    std::vector<Object*> hits;
    const std::vector<const HitArea2D*> areas = AreasOn(scene, layer);
    for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
        if ((*it)->WorldRect().Contains(point)) {
            hits.push_back(&(*it)->GetObject());
        }
    }
    return hits;
}

Object* HitProbe2D::Raycast(const Scene& scene, Vector2 origin, Vector2 direction, float distance,
                            std::string_view layer) {
    const float length = direction.Length();
    // Without a usable length there is no segment, so only the origin is tested; this also guards
    // the division by length below.
    if (length == 0.0F || distance <= 0.0F || !std::isfinite(distance)) {
        return OverlapPoint(scene, origin, layer);
    }
    // Scales the direction to the full reach, so its own length does not matter: (3, 4) with
    // distance 10 becomes (6, 8), and t = 0.5 means 5 units away.
    const Vector2 delta = direction * (distance / length);
    const std::vector<const HitArea2D*> areas = AreasOn(scene, layer);
    Object* best = nullptr;
    float bestT = std::numeric_limits<float>::infinity();
    // Topmost first, so that of two areas met at the same point the topmost wins.
    for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
        const std::optional<float> t = Entry((*it)->WorldRect(), origin, delta);
        // The strict comparison lets a lower area win only when it is met earlier. Areas that
        // contain the origin all give 0, so the topmost is kept, as in OverlapPoint.
        if (t && *t < bestT) {
            bestT = *t;
            best = &(*it)->GetObject();
        }
    }
    return best;
}

}  // namespace qipan::platform
