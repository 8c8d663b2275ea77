// RectTransform: a Transform laid out as a rectangle inside its parent's
// rectangle, as interface objects are.
//
//   anchorMin/anchorMax  fractions (0..1) of the parent rect the corners hang on
//   pivot                fraction of the own rect that is the local origin
//   anchoredPosition     pivot offset from the anchor reference point
//   sizeDelta            size beyond the anchor span (the size when the anchors meet)
//
// The parent rect is the parent's RectTransform rect; a parent without one
// counts as a zero-size rect at its origin. Local position is derived from
// the values above (setting it moves anchoredPosition). y grows up.
//
// Adding a RectTransform to an object that has a plain Transform replaces it,
// keeping its local placement (weak references to the old Transform then
// read as none).
//
// Ownership: as Transform (the object owns it; others use WeakRef).
#pragma once

#include <array>

#include "platform/core/Rect.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"

namespace qipan::platform {

class RectTransform : public Cloneable<RectTransform, Transform> {
public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetPivot(Vector2 v) { pivot_ = v; }
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }

    // The rect in its own local space: origin at the pivot.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // Sets sizeDelta so that the rect gets this size under the current anchors.
    void SetSize(Vector2 size);
    // The rect expressed in the parent's local space (ignores own scale and rotation).
    Rect RectInParent() const;
    // The parent's rect in the parent's local space (zero rect without one).
    Rect ParentRect() const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 position) override;

    // World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;
    // Axis-aligned bounds of the world corners.
    Rect WorldRect() const;

private:
    // Anchor reference point of the pivot in the parent's local space.
    Vector2 AnchorReference() const;

    Vector2 anchorMin_{0.5F, 0.5F};
    Vector2 anchorMax_{0.5F, 0.5F};
    Vector2 pivot_{0.5F, 0.5F};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0F, 100.0F};
    float localZ_ = 0.0F;
};

}  // namespace qipan::platform
