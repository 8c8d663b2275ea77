/*
 * Builds small scenes and checks what is drawn for them: which objects show, in what order, where,
 * how turned or mirrored, and how strongly blended. Many tests add coloured panels through Panel,
 * render the scene with Shot and look at single pixels; some call BuildDrawList and read the
 * items, where values such as angle and alignment can be checked directly. Shot draws the scene
 * afresh, so a test may change an object between two shots. The last test covers StripRichText by
 * itself, without a scene.
 */
#include "platform/render/SceneDrawList.h"

#include <gtest/gtest.h>

#include "SdlTestEnvironment.h"
#include "platform/core/Canvas.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/sdl/PngImage.h"
#include "platform/sdl/SceneScreenshot.h"
#include "platform/time/DrivenClock.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/UiBox.h"

namespace qipan::platform {
namespace {

// A scene with one root canvas "/UIRoot" over the whole design canvas.
class SceneDrawListTest : public testing::SdlSuite {
protected:
    void SetUp() override {
        root_ = scene_.CreateObject("UIRoot");
        root_->AddComponent<Canvas>();
    }

    // A child of `parent` covering (x, y, w, h) of the canvas, in a colour.
    Object* Panel(Object* parent, const std::string& name, float x, float y, float w, float h,
                  Color color) {
        Object* object = test::AddUiBox(parent, name, x, y, w, h);
        object->GetComponent<Image>()->SetColor(color);
        return object;
    }

    // A sprite cut by `rect` from a 2 x 1 texture: a red pixel, then a blue one.
    static std::shared_ptr<Sprite> RedBlueSprite(const SpriteRect& rect) {
        PngImage pixels;
        pixels.width = 2;
        pixels.height = 1;
        pixels.pixels = {Rgba{255, 0, 0, 255}, Rgba{0, 0, 255, 255}};
        auto texture = std::make_shared<Texture>();
        texture->bytes = EncodePng(pixels);
        texture->width = 2;
        texture->height = 1;
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = texture;
        sprite->rect = rect;
        return sprite;
    }

    // Renders the scene to PNG bytes and decodes them again. The 72 x 128 output shows the 720 x
    // 1280 canvas at a tenth, with row 0 at the top while canvas y grows up: pixel (10, 120) lies
    // near canvas (100, 80). The clear colour is opaque black, which is what a test sees where
    // nothing was drawn.
    PngImage Shot() {
        SceneScreenshot screenshot({0.0F, 0.0F, 0.0F, 1.0F}, 72, 128);
        const std::optional<PngImage> image = DecodePng(screenshot.RenderPng(scene_));
        // EXPECT rather than ASSERT, since a fatal assertion cannot stand in a function that
        // returns a value. After a failed decode the caller gets an empty image.
        EXPECT_TRUE(image);
        return image.value_or(PngImage{});
    }

    DrivenClock clock_;
    // Declared after clock_, because members are built in declaration order and the scene takes
    // the clock when it is made.
    Scene scene_{clock_};
    Object* root_ = nullptr;
};

// Alpha is not compared. The tolerance leaves room for rounding in the blending.
void ExpectNear(Rgba actual, Rgba expected, int tolerance = 2) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

TEST_F(SceneDrawListTest, DrawsImagesWhereTheirRectanglesAre) {
    Panel(root_, "bg", 0, 0, 720, 1280, Color::FromBytes(20, 40, 60));
    // The lower left quarter: pixel columns 0 to 35 and rows 64 to 127, so (60, 10) still shows
    // the background.
    Panel(root_, "box", 0, 0, 360, 640, Color::FromBytes(200, 0, 0));
    const PngImage image = Shot();
    ExpectNear(image.At(60, 10), {20, 40, 60, 255});
    ExpectNear(image.At(10, 120), {200, 0, 0, 255});  // lower left: y grows up
}

TEST_F(SceneDrawListTest, LaterSiblingsDrawOnTopAndMovingToLastChangesThat) {
    Object* red = Panel(root_, "red", 0, 0, 720, 1280, Color::FromBytes(255, 0, 0));
    Panel(root_, "green", 0, 0, 720, 1280, Color::FromBytes(0, 255, 0));
    ExpectNear(Shot().At(36, 64), {0, 255, 0, 255});
    red->SetAsLastSibling();
    ExpectNear(Shot().At(36, 64), {255, 0, 0, 255});
}

TEST_F(SceneDrawListTest, ChildrenDrawAfterTheirParent) {
    Object* parent = Panel(root_, "parent", 0, 0, 720, 1280, Color::FromBytes(0, 0, 255));
    // Covers the lower half, rows 64 to 127 of the shot: row 100 shows the child and row 20 the
    // parent.
    Panel(parent, "child", 0, 0, 720, 640, Color::FromBytes(255, 255, 0));
    const PngImage image = Shot();
    ExpectNear(image.At(36, 100), {255, 255, 0, 255});
    ExpectNear(image.At(36, 20), {0, 0, 255, 255});
}

TEST_F(SceneDrawListTest, CanvasGroupAlphaMultipliesDownTheTree) {
    Panel(root_, "bg", 0, 0, 720, 1280, Color::FromBytes(0, 0, 0));
    Object* group = root_->CreateChild("group");
    group->AddComponent<RectTransform>();
    group->AddComponent<CanvasGroup>()->SetAlpha(0.5F);
    Object* inner = group->CreateChild("inner");
    inner->AddComponent<RectTransform>();
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5F);
    // White at half alpha inside two half groups: an eighth of white.
    Panel(inner, "white", 0, 0, 720, 1280, Color{1.0F, 1.0F, 1.0F, 0.5F});
    // 0.5 x 0.5 x 0.5 is 0.125, and 255 x 0.125 is about 32 over the black background.
    ExpectNear(Shot().At(36, 64), {32, 32, 32, 255});
}

TEST_F(SceneDrawListTest, InactiveObjectsAndDisabledGraphicsDoNotDraw) {
    Panel(root_, "bg", 0, 0, 720, 1280, Color::FromBytes(0, 0, 0));
    // Two ways to hide a panel: switching off the whole object here, and just its Image below.
    Panel(root_, "hidden", 0, 0, 720, 1280, Color::FromBytes(255, 0, 0))->SetActive(false);
    Panel(root_, "off", 0, 0, 720, 1280, Color::FromBytes(0, 255, 0))
        ->GetComponent<Image>()
        ->SetEnabled(false);
    ExpectNear(Shot().At(36, 64), {0, 0, 0, 255});
}

TEST_F(SceneDrawListTest, CanvasesDrawBySortingOrderThenSceneOrder) {
    Panel(root_, "low", 0, 0, 720, 1280, Color::FromBytes(255, 0, 0));
    Object* top = scene_.CreateObject("TopCanvas");
    // Made after the first canvas, so scene order alone would put it on top; the -1 has to win
    // over that.
    top->AddComponent<Canvas>()->SetSortingOrder(-1);
    Panel(top, "under", 0, 0, 720, 1280, Color::FromBytes(0, 0, 255));
    // Sorting order -1 draws before the first canvas (order 0).
    ExpectNear(Shot().At(36, 64), {255, 0, 0, 255});
    top->GetComponent<Canvas>()->SetSortingOrder(1);
    ExpectNear(Shot().At(36, 64), {0, 0, 255, 255});
}

TEST_F(SceneDrawListTest, NestedCanvasWithOverrideSortingDrawsInItsOwnPlace) {
    Object* nested = root_->CreateChild("Popup");
    nested->AddComponent<RectTransform>();
    auto* canvas = nested->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(5);
    Panel(nested, "popup", 0, 0, 720, 1280, Color::FromBytes(0, 255, 0));
    // Later in sibling order, but under the popup's canvas.
    Panel(root_, "after", 0, 0, 720, 1280, Color::FromBytes(255, 0, 0));
    ExpectNear(Shot().At(36, 64), {0, 255, 0, 255});
}

TEST_F(SceneDrawListTest, ObjectsOutsideACanvasDoNotDraw) {
    Object* loose = scene_.CreateObject("Loose");
    // Larger than the canvas, so the centre pixel would turn red if the object were drawn.
    loose->AddComponent<RectTransform>()->SetSizeDelta({2000, 2000});
    loose->AddComponent<Image>()->SetColor(Color::FromBytes(255, 0, 0));
    ExpectNear(Shot().At(36, 64), {0, 0, 0, 255});
}

TEST_F(SceneDrawListTest, SpritesComeFromTheirTexturesPngBytes) {
    const auto sprite = RedBlueSprite({1, 0, 1, 1});  // the blue pixel only
    Object* object = Panel(root_, "sprite", 0, 0, 720, 1280, Color::White());
    object->GetComponent<Image>()->SetSprite(sprite);
    ExpectNear(Shot().At(36, 64), {0, 0, 255, 255});
}

TEST_F(SceneDrawListTest, TurnedObjectsDrawTurnedAboutTheirCentre) {
    Panel(root_, "bg", 0, 0, 720, 1280, Color::FromBytes(0, 0, 0));
    // A wide bar across the middle, turned a quarter: now it stands upright.
    Object* bar = Panel(root_, "bar", 0, 590, 720, 100, Color::FromBytes(255, 0, 0));
    // Pivot and position change together: (360, 640) is the centre of the box at (0, 590) with
    // size 720 x 100, so the bar stays where it was and turns about its own middle.
    bar->GetComponent<RectTransform>()->SetPivot({0.5F, 0.5F});
    bar->GetComponent<RectTransform>()->SetAnchoredPosition({360, 640});
    bar->GetTransform().SetLocalRotation(90.0F);
    DrawList list;
    BuildDrawList(scene_, list);
    // The background is item 0 and the bar item 1. Its w and h stay those of the unturned box; the
    // turn is held in angle alone.
    ASSERT_EQ(list.items.size(), 2U);
    EXPECT_NEAR(list.items[1].angle, 90.0F, 0.01F);
    EXPECT_NEAR(list.items[1].w, 720.0F, 0.01F);
    EXPECT_NEAR(list.items[1].h, 100.0F, 0.01F);
    const PngImage image = Shot();
    // Upright: 72 x 10 pixels at this scale becomes 10 wide, 72 tall (28..100).
    ExpectNear(image.At(36, 32), {255, 0, 0, 255});
    ExpectNear(image.At(36, 96), {255, 0, 0, 255});
    ExpectNear(image.At(36, 20), {0, 0, 0, 255});
    ExpectNear(image.At(5, 64), {0, 0, 0, 255});  // left middle: no longer covered
}

TEST_F(SceneDrawListTest, ANegativeScaleMirrorsTheSprite) {
    const auto sprite = RedBlueSprite({0, 0, 2, 1});
    Object* object = Panel(root_, "sprite", 0, 0, 720, 1280, Color::White());
    object->GetComponent<Image>()->SetSprite(sprite);
    ExpectNear(Shot().At(10, 64), {255, 0, 0, 255});
    auto* rect = object->GetComponent<RectTransform>();
    // A scale of -1 flips about the pivot. With the pivot at the centre the sprite still covers
    // the canvas; with it at the left edge the sprite would end up at x -720 to 0, out of view.
    rect->SetPivot({0.5F, 0.5F});
    rect->SetAnchoredPosition({360, 640});
    object->GetTransform().SetLocalScale({-1.0F, 1.0F, 1.0F});
    DrawList list;
    BuildDrawList(scene_, list);
    ASSERT_EQ(list.items.size(), 1U);
    EXPECT_TRUE(list.items[0].mirrored);
    // The flip is carried by mirrored and leaves the angle at 0; a half turn would also have put
    // the sprite upside down.
    EXPECT_FLOAT_EQ(list.items[0].angle, 0.0F);
    const PngImage image = Shot();
    ExpectNear(image.At(10, 64), {0, 0, 255, 255});
    ExpectNear(image.At(60, 64), {255, 0, 0, 255});
}

TEST_F(SceneDrawListTest, TextsBecomeTextItemsWithTheirAlignmentAndWithoutTags) {
    Object* label = root_->CreateChild("Title");
    label->AddComponent<RectTransform>()->SetSizeDelta({400, 100});
    auto* text = label->AddComponent<Text>();
    text->SetText("<color=#ff0000>棋盘</color> <b>Qipan</b>");
    text->SetFont("WenQuanYi Micro Hei");
    text->SetFontSize(40);
    text->SetStyle(FontStyle::Bold);
    text->SetAlignment(TextAnchor::LowerRight);
    DrawList list;
    BuildDrawList(scene_, list);
    ASSERT_EQ(list.items.size(), 1U);
    const DrawItem& item = list.items[0];
    EXPECT_EQ(item.kind, DrawKind::Text);
    // Tags stay for the renderer, which draws the spans in their styles.
    EXPECT_EQ(item.text.text, "<color=#ff0000>棋盘</color> <b>Qipan</b>");
    EXPECT_TRUE(item.text.rich);
    EXPECT_EQ(item.text.family, "WenQuanYi Micro Hei");
    EXPECT_EQ(item.text.size, 40);
    EXPECT_TRUE(item.text.bold);
    EXPECT_EQ(item.text.alignH, TextAlignH::Right);
    EXPECT_EQ(item.text.alignV, TextAlignV::Bottom);
    // Centred in the canvas (default anchors and pivot at the middle).
    EXPECT_FLOAT_EQ(item.x, 160.0F);
    EXPECT_FLOAT_EQ(item.y, 590.0F);
    EXPECT_FLOAT_EQ(item.w, 400.0F);
}

// A tag goes when it is complete and its name is known, with or without a value after the equals
// sign. Spaces inside the angle brackets, an unknown name or a missing closing bracket leave the
// text as it is, so an ordinary less-than sign in a label survives.
TEST(StripRichText, RemovesKnownTagsOnly) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"plain", "plain"},
        {"<b>bold</b>", "bold"},
        {"<color=#00ff00ff>绿</color>", "绿"},
        {"<size=30>big</size>", "big"},
        {"a < b > c", "a < b > c"},
        {"<unknown>x", "<unknown>x"},
        {"open <b", "open <b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StripRichText(c.in), c.out) << c.in;
    }
}

}  // namespace
}  // namespace qipan::platform
