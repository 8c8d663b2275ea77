/*
 * Works out a rectangle's size, local position and world corners from its anchors, pivot and
 * offsets. Nothing is cached: GetRect asks ParentRect, which asks the parent's GetRect in turn, so
 * a change higher up shows at the next read and the cost grows with depth. SetSize and
 * SetLocalPosition solve the same formulas backwards for the stored fields, using the parent and
 * anchors of that moment, so those should be set first.
 */
#include "platform/core/RectTransform.h"

#include <algorithm>

#include "platform/core/Object.h"

namespace qipan::platform {

Rect RectTransform::ParentRect() const {
    const Object* parent = GetObject().Parent();
    if (parent == nullptr) {
        return {};
    }
    const RectTransform* rect = parent->GetRectTransform();
    return rect != nullptr ? rect->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const {
    const Rect parent = ParentRect();
    // With a parent 400 wide, anchors at 0.25 and 0.75 and a sizeDelta of -20, the width is 400 *
    // 0.5 - 20 = 180.
    const float width = parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float height = parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    // The corner is placed so that the pivot lands on the local origin: a width of 180 and a pivot
    // of 0.5 give x = -90.
    return {-pivot_.x * width, -pivot_.y * height, width, height};
}

void RectTransform::SetSize(Vector2 size) {
    const Rect parent = ParentRect();
    sizeDelta_ = {size.x - parent.width * (anchorMax_.x - anchorMin_.x),
                  size.y - parent.height * (anchorMax_.y - anchorMin_.y)};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    // The pivot picks a point between the anchors. Anchors 0 and 1 with pivot 0.25 give 0.25,
    // which in a parent rect from -200 to 200 is x = -100.
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

Vector3 RectTransform::LocalPosition() const {
    const Vector2 p = AnchorReference() + anchoredPosition_;
    return {p.x, p.y, localZ_};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    anchoredPosition_ = position.XY() - AnchorReference();
    localZ_ = position.z;
}

Rect RectTransform::RectInParent() const {
    const Rect own = GetRect();
    const Vector3 origin = LocalPosition();
    return {origin.x + own.x, origin.y + own.y, own.width, own.height};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect r = GetRect();
    return {TransformPoint({r.x, r.y}), TransformPoint({r.x, r.YMax()}),
            TransformPoint({r.XMax(), r.YMax()}), TransformPoint({r.XMax(), r.y})};
}

Rect RectTransform::WorldRect() const {
    // Under rotation any corner can be the outermost, so all four are compared.
    const auto corners = WorldCorners();
    float minX = corners[0].x;
    float maxX = corners[0].x;
    float minY = corners[0].y;
    float maxY = corners[0].y;
    for (const Vector3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace qipan::platform
