// The overlay as the player sees it: rendered off screen through the SDL
// software renderer, with no display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RunningApp.h"
#include "diagnostics/MDebug.h"
#include "platform/core/Canvas.h"
#include "platform/core/RectTransform.h"
#include "platform/sdl/PngImage.h"
#include "platform/sdl/SceneScreenshot.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/ui/Image.h"

namespace qipan {
namespace {

using platform::Rgba;

class ScreenDebugRender : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        Runtime() = platform::SdlRuntime::Start(platform::SdlFeatures{false, false}, error);
        ASSERT_NE(Runtime(), nullptr) << error;
    }
    static void TearDownTestSuite() { Runtime().reset(); }
    static std::unique_ptr<platform::SdlRuntime>& Runtime() {
        static std::unique_ptr<platform::SdlRuntime> runtime;
        return runtime;
    }

    // A root canvas over the whole screen, filled with one colour.
    void Screen(const std::string& name, int sortingOrder, platform::Color colour) {
        platform::Object* root = app.scene.CreateObject(name);
        root->AddComponent<platform::RectTransform>();
        root->AddComponent<platform::Canvas>()->SetSortingOrder(sortingOrder);
        platform::Object* fill = root->CreateChild("Fill");
        auto* rect = fill->AddComponent<platform::RectTransform>();
        rect->SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
        rect->SetSizeDelta({0.0F, 0.0F});
        fill->AddComponent<platform::Image>()->SetColor(colour);
    }

    // Red text pixels in the top quarter of the screen, where the first
    // entries are.
    int RedPixels() {
        platform::SceneScreenshot shot;
        const auto image = platform::DecodePng(shot.RenderPng(app.scene));
        EXPECT_TRUE(image);
        if (!image) {
            return 0;
        }
        int red = 0;
        for (int y = 0; y < image->height / 4; ++y) {
            for (int x = 0; x < image->width; ++x) {
                const Rgba p = image->At(x, y);
                red += p.r > 180 && p.g < 60 && p.b < 60 ? 1 : 0;
            }
        }
        return red;
    }

    RunningApp app;
};

TEST_F(ScreenDebugRender, AnErrorShowsAsRedTextAboveEveryScreen) {
    Screen("UIRoot", 0, platform::Color::White());
    Screen("Popup", 1000, {0.0F, 0.0F, 1.0F, 1.0F});  // a high canvas, still below the overlay
    MDebug::SetScreenDebug(true);
    app.driver.StepFrame();
    EXPECT_EQ(RedPixels(), 0);  // nothing logged yet: no overlay drawn

    MDebug::Error("SOMETHING WENT WRONG WITH THE BOARD");
    app.driver.StepFrame();
    const int shown = RedPixels();
    EXPECT_GT(shown, 200);

    ASSERT_TRUE(app.driver.PressKey(platform::KeyCode::Escape));
    app.driver.StepFrame();
    EXPECT_EQ(RedPixels(), 0);  // hidden

    ASSERT_TRUE(app.driver.PressKey(platform::KeyCode::Escape));
    app.driver.StepFrame();
    EXPECT_EQ(RedPixels(), shown);
}

}  // namespace
}  // namespace qipan
