/*
 * Places a point in the scene by walking the object tree. Parent() is looked up through the owning
 * object on each call and no world value is cached, so a change to an ancestor shows in the next
 * read. Points going out to the world pass through ApplyLocal from this transform up to the root;
 * points coming in recurse to the root first and are undone on the way down.
 */
#include "platform/core/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/core/Object.h"

namespace qipan::platform {

namespace {

// Turns x and y about the z axis and carries z through. Zero degrees returns the input untouched,
// so unrotated objects pick up no rounding from sine and cosine.
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0.0F) {
        return v;
    }
    const double rad = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const auto c = static_cast<float>(std::cos(rad));
    const auto s = static_cast<float>(std::sin(rad));
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// An axis scaled to zero has no inverse; it maps to 0 here, which keeps infinities and NaN out of
// local positions.
float SafeDivide(float value, float by) {
    return by == 0.0F ? 0.0F : value / by;
}

}  // namespace

Transform* Transform::Parent() const {
    Object* parent = GetObject().Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::ApplyLocal(Vector3 v) const {
    return LocalPosition() + Rotate(Vector3::Scale(localScale_, v), localRotation_);
}

// Undoes ApplyLocal in reverse order: shift, turn back, unscale. With position (10, 0), 90 degrees
// and scale 2, local (1, 0) goes out to (10, 2); coming back, (0, 2) turns to (2, 0) and divides
// to (1, 0).
Vector3 Transform::InverseApplyLocal(Vector3 v) const {
    const Vector3 r = Rotate(v - LocalPosition(), -localRotation_);
    return {SafeDivide(r.x, localScale_.x), SafeDivide(r.y, localScale_.y),
            SafeDivide(r.z, localScale_.z)};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = ApplyLocal(local);
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = Parent();
    return InverseApplyLocal(parent != nullptr ? parent->InverseTransformPoint(world) : world);
}

// Starts at the parent because an object's own scale and rotation don't move its origin.
Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

float Transform::Rotation() const {
    const Transform* parent = Parent();
    return localRotation_ + (parent != nullptr ? parent->Rotation() : 0.0F);
}

// Angles are plain sums and are not wrapped: under a parent at 350, asking for 10 stores -340.
void Transform::SetRotation(float degrees) {
    const Transform* parent = Parent();
    localRotation_ = degrees - (parent != nullptr ? parent->Rotation() : 0.0F);
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent != nullptr ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

}  // namespace qipan::platform
