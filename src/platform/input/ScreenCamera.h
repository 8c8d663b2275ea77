// ScreenCamera: the camera the interface is seen through. It converts
// between screen points and world points.
//
// Screen points are pixels of the window, origin at the lower-left corner,
// y up; the screen size is the window's pixel size. The window shows the
// 720 x 1280 design canvas letterboxed: scaled uniformly to fit and centred,
// with bars on the remaining sides. World space is the scene's space, in
// which root canvases lay themselves out over the design canvas (canvas
// units, origin at the lower-left corner of the canvas), so a world point
// is a canvas point. The safe area (where controls may sit) is the whole
// window on the desktop.
//
// Headless runs keep the default screen, the design size; the windowed
// back end reports the window's pixel size on start and on every resize.
// Ownership: a component of its object (the "UICamera" of the interface
// root); others find it in the scene and hold WeakRefs. Main thread only.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace qipan::platform {

class Scene;
class Transform;

class ScreenCamera : public Cloneable<ScreenCamera> {
public:
    static constexpr Vector2 kDesignSize{720.0F, 1280.0F};

    ScreenCamera() = default;
    ScreenCamera(const ScreenCamera&) = default;

    // The window's size in pixels.
    Vector2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vector2 pixels) { screenSize_ = pixels; }
    // The design canvas the window letterboxes (720 x 1280 unless set).
    Vector2 DesignSize() const { return designSize_; }
    void SetDesignSize(Vector2 size) { designSize_ = size; }

    // The device safe area in screen pixels: the whole window here.
    Rect SafeArea() const { return {0.0F, 0.0F, screenSize_.x, screenSize_.y}; }

    // Pixels per canvas unit (0 for an empty window) and where the canvas's
    // lower-left corner lies on the screen.
    float Scale() const;
    Vector2 CanvasOrigin() const;

    // Canvas (world) point <-> screen point. A screen point in the bars lies
    // outside the canvas range; it is not clamped.
    Vector2 ScreenToCanvas(Vector2 screen) const;
    Vector2 CanvasToScreen(Vector2 canvas) const;

    // The world point under a screen point on the plane (constant z) of
    // `plane`; none while the window is empty (minimised).
    std::optional<Vector3> ScreenPointToWorldPointInPlane(Vector2 screen,
                                                          const Transform& plane) const;
    // The screen point of a world point.
    Vector2 WorldToScreenPoint(Vector3 world) const;

    // The first camera of the scene, in tree order (inactive ones included).
    static ScreenCamera* Find(const Scene& scene);

private:
    Vector2 screenSize_ = kDesignSize;
    Vector2 designSize_ = kDesignSize;
};

}  // namespace qipan::platform
