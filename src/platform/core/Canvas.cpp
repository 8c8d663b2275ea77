/*
 * Sizes a root canvas so that its rect times its scale covers the scene's screen. Awake makes sure
 * of the RectTransform that Refresh needs, and Refresh takes the factor from a scaler on the same
 * object, or 1 without one.
 */
#include "platform/core/Canvas.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"

namespace qipan::platform {

float CanvasScaler::ComputeScaleFactor(Vector2 screen, Vector2 reference, float match) {
    if (screen.x <= 0.0F || screen.y <= 0.0F || reference.x <= 0.0F || reference.y <= 0.0F) {
        return 1.0F;
    }
    const double logWidth = std::log2(static_cast<double>(screen.x) / reference.x);
    const double logHeight = std::log2(static_cast<double>(screen.y) / reference.y);
    // Blending logarithms makes opposite ratios cancel: width at 2x and height at 0.5x with match
    // 0.5 give (1 + -1) / 2 = 0, so the factor is 1.
    const double blended = logWidth + (logHeight - logWidth) * static_cast<double>(match);
    return static_cast<float>(std::exp2(blended));
}

bool Canvas::IsRootCanvas() const {
    for (const Object* o = GetObject().Parent(); o != nullptr; o = o->Parent()) {
        if (o->GetComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

void Canvas::Awake() {
    GetObject().AddComponent<RectTransform>();
}

void Canvas::Refresh() {
    Scene* scene = GetObject().GetScene();
    RectTransform* rect = GetObject().GetRectTransform();
    if (scene == nullptr || rect == nullptr || !IsRootCanvas()) {
        return;
    }
    const Vector2 screen = scene->ScreenSize();
    const CanvasScaler* scaler = GetObject().GetComponent<CanvasScaler>();
    scaleFactor_ = scaler != nullptr ? scaler->ScaleFactorFor(screen) : 1.0F;
    rect->SetAnchors({0.0F, 0.0F}, {0.0F, 0.0F});
    rect->SetPivot({0.5F, 0.5F});
    // A 1080 x 1920 screen at factor 1.5 gives a 720 x 1280 rect, which the scale below brings
    // back to full size.
    rect->SetSizeDelta(screen / scaleFactor_);
    rect->SetLocalRotation(0.0F);
    rect->SetLocalScale({scaleFactor_, scaleFactor_, 1.0F});
    rect->SetPosition({screen.x * 0.5F, screen.y * 0.5F, 0.0F});
}

}  // namespace qipan::platform
