/*
 * Checks the arithmetic that turns anchors, pivot, anchored position and size delta into
 * rectangles. Most tests use a parent of 400 x 200 centred on its own origin, so its edges lie at
 * -200, 200, -100 and 100, and compare results with numbers worked out by hand. The same values
 * are seen in three spaces: around the object's own pivot, in the parent, and in the world after
 * position and scale.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"

namespace qipan::platform {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

// Parent: 400 x 200 rect with its pivot at the centre, at the origin.
struct RectCase {
    const char* what;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
    Rect local;     // GetRect()
    Rect inParent;  // RectInParent()
};

TEST(RectTransform, RectsForAnchorCases) {
    const std::vector<RectCase> cases = {
        {"centre anchor, centre pivot",
         {0.5F, 0.5F},
         {0.5F, 0.5F},
         {0.5F, 0.5F},
         {0, 0},
         {100, 50},
         {-50, -25, 100, 50},
         {-50, -25, 100, 50}},
        {"centre anchor, offset",
         {0.5F, 0.5F},
         {0.5F, 0.5F},
         {0.5F, 0.5F},
         {30, -10},
         {100, 50},
         {-50, -25, 100, 50},
         {-20, -35, 100, 50}},
        {"bottom-left anchor and pivot",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {100, 50},
         {0, 0, 100, 50},
         {-190, -80, 100, 50}},
        {"top-right anchor and pivot",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {100, 50},
         {-100, -50, 100, 50},
         {95, 45, 100, 50}},
        {"stretch both, no delta",
         {0, 0},
         {1, 1},
         {0.5F, 0.5F},
         {0, 0},
         {0, 0},
         {-200, -100, 400, 200},
         {-200, -100, 400, 200}},
        {"stretch with margins",
         {0, 0},
         {1, 1},
         {0.5F, 0.5F},
         {0, 0},
         {-20, -40},
         {-190, -80, 380, 160},
         {-190, -80, 380, 160}},
        {"stretch width, top strip",
         {0, 1},
         {1, 1},
         {0.5F, 1},
         {0, 0},
         {0, 30},
         {-200, -30, 400, 30},
         {-200, 70, 400, 30}},
        {"stretch height, left column",
         {0, 0},
         {0, 1},
         {0, 0.5F},
         {10, 0},
         {60, 0},
         {0, -100, 60, 200},
         {-190, -100, 60, 200}},
    };
    for (const RectCase& c : cases) {
        auto parent = Object::Create("parent");
        auto* pr = parent->AddComponent<RectTransform>();
        // The parent has nothing above it to stretch against, so its size delta is its size.
        pr->SetSizeDelta({400, 200});
        Object* child = parent->CreateChild("child");
        auto* rt = child->AddComponent<RectTransform>();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchoredPosition);
        rt->SetSizeDelta(c.sizeDelta);
        ExpectRect(rt->GetRect(), c.local, c.what);
        ExpectRect(rt->RectInParent(), c.inParent, c.what);
    }
}

TEST(RectTransform, WorldRectFollowsParentPlacementAndScale) {
    auto parent = Object::Create("parent");
    auto* pr = parent->AddComponent<RectTransform>();
    pr->SetSizeDelta({400, 200});
    pr->SetLocalPosition({1000, 500, 0});
    pr->SetLocalScale({2, 2, 1});
    auto* rt = parent->CreateChild("c")->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({10, 20});
    // The parent's lower left corner is at (-200, -100). Doubled and moved by (1000, 500) it lands
    // on (600, 300), where the child starts, and the child's 10 x 20 doubles to 20 x 40.
    ExpectRect(rt->WorldRect(), {600, 300, 20, 40}, "scaled child");
    ExpectRect(pr->WorldRect(), {600, 300, 800, 400}, "parent");
}

TEST(RectTransform, LocalPositionAndSizeRoundTrip) {
    auto parent = Object::Create("parent");
    parent->AddComponent<RectTransform>()->SetSizeDelta({400, 200});
    auto* rt = parent->CreateChild("c")->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetPivot({0.5F, 0});
    // Works the anchored position out backwards. The anchors span the bottom edge and the pivot is
    // halfway along it, so the anchor point is (0, -100). Subtracting it from (10, -100) leaves
    // (10, 0), while z is kept as given.
    rt->SetLocalPosition({10, -100, 3});
    EXPECT_NEAR(rt->AnchoredPosition().x, 10, 1e-4);
    EXPECT_NEAR(rt->AnchoredPosition().y, 0, 1e-4);
    EXPECT_NEAR(rt->LocalPosition().z, 3, 1e-4);
    // The width is stretched, so the delta is what is left after the parent's share: 300 - 400 =
    // -100. The height has no anchor span, so there the delta would equal the size.
    rt->SetSize({300, 40});
    EXPECT_NEAR(rt->SizeDelta().x, -100, 1e-4);
    EXPECT_NEAR(rt->Size().y, 40, 1e-4);
}

TEST(RectTransform, ReplacesPlainTransformKeepingPlacement) {
    auto obj = Object::Create("o");
    obj->GetTransform().SetLocalPosition({5, 6, 0});
    obj->GetTransform().SetLocalScale({2, 2, 1});
    // Takes the place of the plain transform instead of joining it, so the component count stays
    // 1. A reference from GetTransform taken before this call no longer denotes the object's
    // transform.
    auto* rt = obj->AddComponent<RectTransform>();
    EXPECT_EQ(&obj->GetTransform(), rt);
    EXPECT_EQ(obj->GetRectTransform(), rt);
    // Adding it again returns the existing one and leaves its values alone.
    EXPECT_EQ(obj->AddComponent<RectTransform>(), rt);
    EXPECT_EQ(obj->ComponentCount(), 1U);
    EXPECT_EQ(rt->LocalPosition(), (Vector3{5, 6, 0}));
    EXPECT_EQ(rt->LocalScale(), (Vector3{2, 2, 1}));
}

}  // namespace
}  // namespace qipan::platform
