/*
 * Checks how local and world placement convert into each other through parents that are moved,
 * scaled or turned. The tests build small trees under a root made by Object::Create, set values on
 * one side and read them on the other. Children are plain pointers used while the root is in
 * scope.
 */
#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace qipan::platform {
namespace {

// Compares axis by axis with a tolerance, since float products through several parents round.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

TEST(Transform, WorldPositionThroughScaledParents) {
    auto top = Object::Create("top");
    top->GetTransform().SetLocalPosition({100, 50, 0});
    top->GetTransform().SetLocalScale({2, 2, 1});
    Object* mid = top->CreateChild("mid");
    mid->GetTransform().SetLocalPosition({10, 0, 0});
    mid->GetTransform().SetLocalScale({0.5F, 3, 1});
    Object* leaf = mid->CreateChild("leaf");
    leaf->GetTransform().SetLocalPosition({4, 2, 0});

    ExpectNear(mid->GetTransform().Position(), {120, 50, 0});
    ExpectNear(leaf->GetTransform().Position(), {124, 62, 0});  // 120 + 2*0.5*4, 50 + 2*3*2
    // Scales multiply down the chain: x is 2 * 0.5 * 1, y is 2 * 3 * 1.
    ExpectNear(leaf->GetTransform().LossyScale(), {1, 6, 1});

    // World x 130 lies 10 from mid's 120, and mid's world x scale is 2 * 0.5 = 1, so local x is
    // 10.
    leaf->GetTransform().SetPosition({130, 50, 0});
    ExpectNear(leaf->GetTransform().LocalPosition(), {10, 0, 0});
    ExpectNear(leaf->GetTransform().InverseTransformPoint({130, 50, 0}), {0, 0, 0});
}

TEST(Transform, RotationTurnsChildOffsets) {
    auto top = Object::Create("top");
    top->GetTransform().SetLocalRotation(90);
    Object* child = top->CreateChild("c");
    child->GetTransform().SetLocalPosition({10, 0, 0});
    // A turn of 90 degrees carries the offset from +x onto +y.
    ExpectNear(child->GetTransform().Position(), {0, 10, 0});
    EXPECT_NEAR(child->GetTransform().Rotation(), 90, 1e-4);
    // The parent already adds 90, so a world rotation of 0 needs -90 locally.
    child->GetTransform().SetRotation(0);
    EXPECT_NEAR(child->GetTransform().LocalRotation(), -90, 1e-4);
}

TEST(Transform, SetParentKeepsWorldPlacementWhenAsked) {
    auto top = Object::Create("top");
    Object* a = top->CreateChild("a");
    a->GetTransform().SetLocalPosition({100, 0, 0});
    a->GetTransform().SetLocalScale({2, 2, 1});
    Object* b = top->CreateChild("b");
    b->GetTransform().SetLocalPosition({10, 10, 0});

    ASSERT_TRUE(b->SetParent(a, true));
    ExpectNear(b->GetTransform().Position(), {10, 10, 0});
    // The new parent sits at x 100 with scale 2: (10 - 100) / 2 = -45 and 10 / 2 = 5.
    ExpectNear(b->GetTransform().LocalPosition(), {-45, 5, 0});
    ExpectNear(b->GetTransform().LossyScale(), {1, 1, 1});

    ASSERT_TRUE(b->SetParent(top.get(), false));
    // Without the flag the local numbers stay as they are and the world placement shifts instead.
    ExpectNear(b->GetTransform().LocalPosition(), {-45, 5, 0});
}

TEST(Transform, ZeroScaleParentDoesNotProduceNaN) {
    auto top = Object::Create("top");
    top->GetTransform().SetLocalScale({0, 0, 0});
    Object* child = top->CreateChild("c");
    // Finding the local position means undoing the parent's scale, which has no inverse at zero.
    child->GetTransform().SetPosition({5, 5, 0});
    const Vector3 p = child->GetTransform().LocalPosition();
    EXPECT_FALSE(std::isnan(p.x));
    EXPECT_FALSE(std::isnan(p.y));
}

}  // namespace
}  // namespace qipan::platform
