/*
 * Checks how a canvas fits its layout to the window. The first test feeds window sizes straight to
 * the scale formula; the others put canvases in a scene, set the screen size and read the
 * resulting rectangles. A root canvas takes its size from the window divided by the scale factor,
 * and a nested one keeps its own layout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/time/DrivenClock.h"

namespace qipan::platform {
namespace {

// The factor compares the window with the reference size of 720 x 1280. Match 0 takes the width
// ratio and match 1 the height ratio. Values between blend the two by their logarithms: for 720 x
// 2560 the ratios are 1 and 2, and at 0.5 the result is 2 to the power 0.5, about 1.414. An empty
// window falls back to 1.
TEST(CanvasScaler, ScaleFactorCases) {
    struct Case {
        Vector2 screen;
        float match;
        float expected;
    };
    const std::vector<Case> cases = {
        {{720, 1280}, 0.5F, 1.0F},
        {{1440, 2560}, 0.5F, 2.0F},
        {{1080, 1920}, 0.0F, 1.5F},
        {{360, 640}, 1.0F, 0.5F},
        {{720, 2560}, 0.0F, 1.0F},                                            // match width
        {{720, 2560}, 1.0F, 2.0F},                                            // match height
        {{720, 2560}, 0.5F, std::sqrt(2.0F)},                                 // logarithmic blend
        {{1280, 720}, 0.5F, std::sqrt(1280.0F / 720.0F * 720.0F / 1280.0F)},  // landscape window
        {{0, 0}, 0.5F, 1.0F},                                                 // degenerate window
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(
            CanvasScaler::ComputeScaleFactor(c.screen, CanvasScaler::kDefaultReference, c.match),
            c.expected, 1e-4)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST(Canvas, RootCanvasCoversTheWindowAtTheReferenceSize) {
    DrivenClock clock;
    Scene scene(clock);
    scene.SetScreenSize({1080, 1920});
    auto tmpl = Object::Create("MiddleCanvas");
    tmpl->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(0.0F);
    tmpl->AddComponent<Canvas>();
    Object* canvas = scene.AddRoot(std::move(tmpl));
    // The template adds no RectTransform of its own, so its canvas components must have brought
    // one.
    auto* rect = canvas->GetRectTransform();
    ASSERT_NE(rect, nullptr);
    EXPECT_NEAR(rect->Size().x, 720, 1e-3);
    EXPECT_NEAR(rect->Size().y, 1280, 1e-3);
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->ScaleFactor(), 1.5F, 1e-4);
    // World units are window pixels: 720 x 1280 layout units at scale 1.5 cover 1080 x 1920,
    // starting at the origin.
    const Rect world = rect->WorldRect();
    EXPECT_NEAR(world.x, 0, 1e-3);
    EXPECT_NEAR(world.y, 0, 1e-3);
    EXPECT_NEAR(world.width, 1080, 1e-3);
    EXPECT_NEAR(world.height, 1920, 1e-3);

    // A full-stretch child follows a window resize.
    auto* child = canvas->CreateChild("bg")->AddComponent<RectTransform>();
    child->SetAnchors({0, 0}, {1, 1});
    child->SetSizeDelta({0, 0});
    // Match 0 looks at the width alone, so 720 / 720 gives scale 1 and the canvas becomes 1600
    // units high. The child gets that height through its anchors, without being touched.
    scene.SetScreenSize({720, 1600});
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->ScaleFactor(), 1.0F, 1e-4);
    EXPECT_NEAR(child->WorldRect().height, 1600, 1e-3);
    EXPECT_NEAR(child->Size().y, 1600, 1e-3);
}

TEST(Canvas, NestedCanvasIsNotARoot) {
    DrivenClock clock;
    Scene scene(clock);
    Object* top = scene.CreateObject("top");
    auto* outer = top->AddComponent<Canvas>();
    Object* inner = top->CreateChild("inner");
    auto* nested = inner->AddComponent<Canvas>();
    auto* rt = inner->GetRectTransform();
    // Set before the resize, so a canvas that wrongly sized itself to the window would overwrite
    // these values.
    rt->SetSizeDelta({50, 60});
    scene.SetScreenSize({100, 100});
    EXPECT_TRUE(outer->IsRootCanvas());
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_FALSE(nested->IsSortingRoot());
    // Overriding the sorting makes the nested canvas a sorting root.
    nested->SetOverrideSorting(true);
    EXPECT_TRUE(nested->IsSortingRoot());
    EXPECT_EQ(rt->SizeDelta(), (Vector2{50, 60}));  // nested layout untouched
}

}  // namespace
}  // namespace qipan::platform
