// Transform: an object's placement relative to its parent: local position,
// local scale and a rotation about the z axis (degrees, counter-clockwise).
// World values compose the parent chain: world = parent.TransformPoint(local).
//
// Every Object owns exactly one Transform, its first component (a
// RectTransform for interface objects). Others refer to it by WeakRef.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

namespace qipan::platform {

class Transform : public Cloneable<Transform> {
public:
    Transform() = default;
    Transform(const Transform&) = default;

    virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }

    // World (scene) values through the parent chain.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    // Product of the scales up the chain (rotation skew is ignored).
    Vector3 LossyScale() const;

    // Point in this transform's local space to world space and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // The parent's transform, or nullptr for a root.
    Transform* Parent() const;

private:
    // Applies this transform's own local placement: position + R * (scale * v).
    Vector3 ApplyLocal(Vector3 v) const;
    Vector3 InverseApplyLocal(Vector3 v) const;

    Vector3 localPosition_;
    Vector3 localScale_ = Vector3::One();
    float localRotation_ = 0.0F;
};

}  // namespace qipan::platform
