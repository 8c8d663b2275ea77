/*
 * Maps points between the window and the letterboxed design canvas, with the conversions resting
 * on Scale and CanvasOrigin, which are worked out afresh from the two sizes on each call.
 */
#include "platform/input/ScreenCamera.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace qipan::platform {

float ScreenCamera::Scale() const {
    if (screenSize_.x <= 0.0F || screenSize_.y <= 0.0F || designSize_.x <= 0.0F ||
        designSize_.y <= 0.0F) {
        return 0.0F;
    }
    // The smaller ratio makes the whole canvas fit: a 1440 x 1280 window gives min(2, 1) = 1, and
    // CanvasOrigin then leaves bars of (1440 - 720) / 2 = 360 pixels left and right.
    return std::min(screenSize_.x / designSize_.x, screenSize_.y / designSize_.y);
}

Vector2 ScreenCamera::CanvasOrigin() const {
    const float scale = Scale();
    return {(screenSize_.x - designSize_.x * scale) * 0.5F,
            (screenSize_.y - designSize_.y * scale) * 0.5F};
}

Vector2 ScreenCamera::ScreenToCanvas(Vector2 screen) const {
    const float scale = Scale();
    // An empty window has scale 0, which would divide by zero below.
    if (scale <= 0.0F) {
        return {};
    }
    return (screen - CanvasOrigin()) / scale;
}

Vector2 ScreenCamera::CanvasToScreen(Vector2 canvas) const {
    return CanvasOrigin() + canvas * Scale();
}

std::optional<Vector3> ScreenCamera::ScreenPointToWorldPointInPlane(Vector2 screen,
                                                                    const Transform& plane) const {
    if (Scale() <= 0.0F) {
        return std::nullopt;
    }
    const Vector2 canvas = ScreenToCanvas(screen);
    return Vector3{canvas.x, canvas.y, plane.Position().z};
}

Vector2 ScreenCamera::WorldToScreenPoint(Vector3 world) const {
    return CanvasToScreen(world.XY());
}

ScreenCamera* ScreenCamera::Find(const Scene& scene) {
    return scene.FindComponent<ScreenCamera>(true);
}

}  // namespace qipan::platform
