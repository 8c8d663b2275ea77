/*
 * Computes the mask's clip rectangle as the object's world rectangle shifted by the offset.
 */
#include "platform/ui/ImageMaskRect.h"

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"

namespace qipan::platform {

Rect ImageMaskRect::MaskRect() const {
    const RectTransform* rect = GetObject().GetRectTransform();
    if (rect == nullptr) {
        return {};
    }
    Rect world = rect->WorldRect();
    // Local units to world units by the rectangle's own scale.
    const Vector2 local = rect->Size();
    // A world width of 200 over a local width of 100 gives 2, so an offset of 10 moves the window
    // by 20. A zero size uses 1 to avoid dividing by zero.
    const float sx = local.x != 0.0F ? world.width / local.x : 1.0F;
    const float sy = local.y != 0.0F ? world.height / local.y : 1.0F;
    world.x += offset_.x * sx;
    world.y += offset_.y * sy;
    return world;
}

}  // namespace qipan::platform
