/*
 * Checks how a camera fits the 720 x 1280 design canvas into a window and converts points between
 * the two. Window sizes go in through SetScreenSize, and scale, canvas origin and converted points
 * are read back. The last test looks the camera up through the scene that holds it.
 */
#include "platform/input/ScreenCamera.h"

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/time/DrivenClock.h"

namespace qipan::platform {
namespace {

struct LetterboxCase {
    Vector2 screen;
    // The smaller of width / 720 and height / 1280. For 360 x 1000 that is min(0.5, 0.78) = 0.5;
    // the canvas is then 640 high, and half of the 360 left over gives the origin's y of 180.
    float scale;
    Vector2 origin;  // the canvas's lower-left corner on the screen
};

TEST(ScreenCamera, LetterboxesTheDesignCanvas) {
    const LetterboxCase cases[] = {
        {{720, 1280}, 1.0F, {0, 0}},     // the design size
        {{1080, 1920}, 1.5F, {0, 0}},    // same aspect, larger
        {{1280, 1280}, 1.0F, {280, 0}},  // wider: bars left and right
        {{720, 1600}, 1.0F, {0, 160}},   // taller: bars above and below
        {{360, 1000}, 0.5F, {0, 180}},   // smaller and taller
    };
    for (const LetterboxCase& c : cases) {
        ScreenCamera camera;
        camera.SetScreenSize(c.screen);
        EXPECT_FLOAT_EQ(camera.Scale(), c.scale) << c.screen.x << "x" << c.screen.y;
        EXPECT_FLOAT_EQ(camera.CanvasOrigin().x, c.origin.x) << c.screen.x << "x" << c.screen.y;
        EXPECT_FLOAT_EQ(camera.CanvasOrigin().y, c.origin.y) << c.screen.x << "x" << c.screen.y;
        // The canvas's corners land on the letterbox's corners.
        const Vector2 top = camera.CanvasToScreen({720, 1280});
        EXPECT_FLOAT_EQ(top.x, c.origin.x + 720 * c.scale);
        EXPECT_FLOAT_EQ(top.y, c.origin.y + 1280 * c.scale);
    }
}

TEST(ScreenCamera, ScreenPointsRoundTripThroughTheWorld) {
    DrivenClock clock;
    Scene scene(clock);
    Object* plane = scene.CreateObject("Plane");
    // A z other than 0 shows that the result takes its depth from the plane.
    plane->GetTransform().SetPosition({10, 20, 5});
    ScreenCamera camera;
    camera.SetScreenSize({1000, 1000});  // wider than the canvas
    // The scale is 0.78125 and the canvas spans x 218.75 to 781.25, so 145 and 855 lie in the side
    // bars: points off the canvas must convert too.
    for (const Vector2 screen : {Vector2{500, 500}, Vector2{145, 10}, Vector2{855, 990}}) {
        const auto world = camera.ScreenPointToWorldPointInPlane(screen, plane->GetTransform());
        ASSERT_TRUE(world.has_value());
        EXPECT_FLOAT_EQ(world->z, 5.0F);  // on the object's plane
        const Vector2 back = camera.WorldToScreenPoint(*world);
        EXPECT_NEAR(back.x, screen.x, 1e-3);
        EXPECT_NEAR(back.y, screen.y, 1e-3);
    }
    // The middle of the window is the middle of the canvas.
    const auto centre = camera.ScreenPointToWorldPointInPlane({500, 500}, plane->GetTransform());
    // (500 - 218.75) / 0.78125 = 360, and 500 / 0.78125 = 640.
    EXPECT_NEAR(centre->x, 360.0F, 1e-3);
    EXPECT_NEAR(centre->y, 640.0F, 1e-3);
}

TEST(ScreenCamera, AnEmptyWindowConvertsNothing) {
    ScreenCamera camera;
    camera.SetScreenSize({0, 0});
    Transform plane;
    // With a scale of 0 there is no way back from screen to canvas, so callers must check for an
    // empty result.
    EXPECT_FALSE(camera.ScreenPointToWorldPointInPlane({10, 10}, plane).has_value());
    EXPECT_FLOAT_EQ(camera.Scale(), 0.0F);
}

TEST(ScreenCamera, TheSafeAreaIsTheWholeWindow) {
    ScreenCamera camera;
    camera.SetScreenSize({1170, 2532});
    const Rect safe = camera.SafeArea();
    EXPECT_EQ(safe, (Rect{0, 0, 1170, 2532}));
}

TEST(ScreenCamera, IsFoundInTheScene) {
    DrivenClock clock;
    Scene scene(clock);
    EXPECT_EQ(ScreenCamera::Find(scene), nullptr);
    Object* root = scene.CreateObject("UIRoot");
    auto* camera = root->CreateChild("UICamera")->AddComponent<ScreenCamera>();
    // The camera sits on a child, so the search has to go below the root objects.
    EXPECT_EQ(ScreenCamera::Find(scene), camera);
}

}  // namespace
}  // namespace qipan::platform
