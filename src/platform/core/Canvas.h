// Canvas and CanvasScaler: the roots of interface drawing.
//
// A root canvas (no Canvas above it) lays its own RectTransform over the
// window: world space is window pixels, origin at the bottom-left, y up. With a
// CanvasScaler on the same object the canvas keeps a design size
// (referenceResolution, 720 x 1280 by default) scaled to the window: the scale
// factor is 2^lerp(log2(w / refW), log2(h / refH), matchWidthOrHeight), the
// canvas rect is window size / factor and its scale is the factor.
//
// Drawing order: root canvases by (sortingLayer, sortingOrder), then scene
// order; inside a canvas, depth-first in sibling order. A nested canvas with
// overrideSorting draws as a canvas of its own (the SDL scene walker,
// sdl/SceneDrawList, follows this order).
//
// Ownership: components of their object; others hold WeakRefs.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector2.h"

namespace qipan::platform {

class CanvasScaler : public Cloneable<CanvasScaler> {
public:
    static constexpr Vector2 kDefaultReference{720.0F, 1280.0F};

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 size) { referenceResolution_ = size; }
    // 0 = match the width, 1 = match the height, between = logarithmic blend.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }

    float ScaleFactorFor(Vector2 screen) const {
        return ComputeScaleFactor(screen, referenceResolution_, match_);
    }
    // 1 when either size is not positive.
    static float ComputeScaleFactor(Vector2 screen, Vector2 reference, float match);

private:
    Vector2 referenceResolution_ = kDefaultReference;
    float match_ = 0.5F;
};

class Canvas : public Cloneable<Canvas> {
public:
    Canvas() = default;
    Canvas(const Canvas&) = default;

    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    // No Canvas on any ancestor.
    bool IsRootCanvas() const;
    // Draws as its own canvas: a root canvas, or a nested one with overrideSorting.
    bool IsSortingRoot() const { return IsRootCanvas() || overrideSorting_; }
    // The factor applied by the last Refresh (1 without a scaler).
    float ScaleFactor() const { return scaleFactor_; }
    // Lays a root canvas out over the scene's screen size; nested canvases
    // keep their own layout. Called on enable and by Scene::SetScreenSize.
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }

private:
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0F;
};

}  // namespace qipan::platform
