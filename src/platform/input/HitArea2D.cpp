/*
 * Turns an area's local size and offset into an axis-aligned world rectangle.
 */
#include "platform/input/HitArea2D.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace qipan::platform {

Rect HitArea2D::WorldRect() const {
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.LossyScale();
    const Vector3 centre = transform.TransformPoint(Vector3(offset_));
    // The absolute value keeps mirrored objects hittable: size 100 at scale -2 gives a width of
    // 200.
    const float width = std::fabs(size_.x * scale.x);
    const float height = std::fabs(size_.y * scale.y);
    return {centre.x - width * 0.5F, centre.y - height * 0.5F, width, height};
}

}  // namespace qipan::platform
