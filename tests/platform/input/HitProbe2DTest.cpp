/*
 * Checks point and ray queries against hit areas in a scene. Each test hangs areas from one shared
 * board, then asks HitProbe2D which object lies under a point or along a ray on a named layer.
 * Position, scale, sibling order and enabled state decide the answers, and the tests change them
 * between queries without updating the scene.
 */
#include "platform/input/HitProbe2D.h"

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/HitArea2D.h"
#include "platform/time/DrivenClock.h"

namespace qipan::platform {
namespace {

class HitProbe2DTest : public ::testing::Test {
protected:
    // A 100 x 100 area centred at (x, y) under the board, scaled by `scale`.
    Object* Area(const char* name, float x, float y, const char* layer = "UI", float scale = 1.0F) {
        Object* object = board->CreateChild(name);
        object->GetTransform().SetLocalPosition({x, y, 0});
        object->GetTransform().SetLocalScale({scale, scale, 1});
        // No size is set, so the edge points probed below depend on the component's own default
        // size.
        object->AddComponent<HitArea2D>()->SetLayerName(layer);
        return object;
    }

    DrivenClock clock;
    // Members are built in this order: the scene needs the clock, and the board needs the scene.
    Scene scene{clock};
    Object* board = scene.CreateObject("Board");
};

TEST_F(HitProbe2DTest, FindsTheAreaUnderThePointOnItsLayer) {
    Object* a = Area("a", 0, 0);
    Object* b = Area("b", 200, 0);
    Area("other", 200, 0, "Default");
    EXPECT_EQ(HitProbe2D::OverlapPoint(scene, {10, -40}, "UI"), a);
    // b covers x 150 to 250 and y -50 to 50, so this is one unit inside its corner.
    EXPECT_EQ(HitProbe2D::OverlapPoint(scene, {249, 49}, "UI"), b);
    EXPECT_EQ(HitProbe2D::OverlapPoint(scene, {100, 0}, "UI"), nullptr);  // between them
    EXPECT_EQ(HitProbe2D::OverlapPoint(scene, {0, 0}, "Nope"), nullptr);
}

TEST_F(HitProbe2DTest, TheTopmostOfOverlappingAreasWins) {
    Area("below", 0, 0);
    Object* above = Area("above", 30, 0);
    // At x = 20 both are hit: one spans -50 to 50, the other -20 to 80.
    EXPECT_EQ(HitProbe2D::OverlapPoint(scene, {20, 0}, "UI"), above);
    const std::vector<Object*> all = HitProbe2D::OverlapPointAll(scene, {20, 0}, "UI");
    ASSERT_EQ(all.size(), 2U);
    EXPECT_EQ(all[0], above);
    // Drawn first now: the other one is on top.
    above->SetAsFirstSibling();
    EXPECT_NE(HitProbe2D::OverlapPoint(scene, {20, 0}, "UI"), above);
}

TEST_F(HitProbe2DTest, AreasFollowTheWorldScaleAndPosition) {
    board->GetTransform().SetPosition({360, 640, 0});
    Object* cell = Area("cell", 42, 0, "UI", 0.42F);  // 42 x 42 at (402, 640)
    EXPECT_EQ(HitProbe2D::OverlapPoint(scene, {402 + 20, 640 - 20}, "UI"), cell);
    EXPECT_EQ(HitProbe2D::OverlapPoint(scene, {402 + 22, 640}, "UI"), nullptr);
}

TEST_F(HitProbe2DTest, HiddenOrDisabledAreasAreNotHit) {
    Object* a = Area("a", 0, 0);
    a->SetActive(false);
    EXPECT_EQ(HitProbe2D::OverlapPoint(scene, {0, 0}, "UI"), nullptr);
    // Active again, so the next miss can come only from the disabled component.
    a->SetActive(true);
    a->GetComponent<HitArea2D>()->SetEnabled(false);
    EXPECT_EQ(HitProbe2D::OverlapPoint(scene, {0, 0}, "UI"), nullptr);
}

TEST_F(HitProbe2DTest, ARayMeetsTheFirstAreaOnItsWay) {
    // Created first on purpose of the check: creation order and distance disagree, and distance
    // must win.
    Area("far", 400, 0);
    Object* near = Area("near", 200, 0);
    EXPECT_EQ(HitProbe2D::Raycast(scene, {0, 0}, {1, 0}, 1000, "UI"), near);
    EXPECT_EQ(HitProbe2D::Raycast(scene, {0, 0}, {1, 0}, 100, "UI"), nullptr);  // too short
    EXPECT_EQ(HitProbe2D::Raycast(scene, {0, 0}, {-1, 0}, 1000, "UI"), nullptr);
    // A zero-length probe tests its origin.
    EXPECT_EQ(HitProbe2D::Raycast(scene, {200, 10}, {0, 0}, 1000, "UI"), near);
}

}  // namespace
}  // namespace qipan::platform
