// Templates declare controls; references between them are paths resolved
// once the tree is built.
#include <gtest/gtest.h>

#include "AssetFiles.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/SpriteClipFile.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/input/PointerRouter.h"
#include "platform/time/DrivenClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonAlpha.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageMaskRect.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/SpriteAnimator.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace qipan::platform {
namespace {

// A menu with two toggles, a mask and a button. The paths in "group" and "graphic" start at the
// object that holds the Toggle: "../Fill" climbs to Bg and down to its sibling, "Check" is a
// child. The toggles are 300 wide and centred at -150 and 150, so they fill the 600 wide Bg side
// by side without overlapping, and a tap at the middle of one cannot land on the other. Renaming
// an object here breaks the paths used in the test as well as those in the JSON.
constexpr const char* kMenu = R"({
  "name": "MenuUI",
  "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                 {"type": "Canvas"}],
  "children": [
    {"name": "Bg", "components": [{"type": "RectTransform", "sizeDelta": [600, 200]}],
     "children": [
      {"name": "Fill", "components": [
        {"type": "RectTransform", "sizeDelta": [300, 200]},
        {"type": "Image", "color": "#ffcc66"},
        {"type": "ToggleGroup", "allowSwitchOff": false}]},
      {"name": "forbiden", "components": [
        {"type": "RectTransform", "anchoredPosition": [-150, 0], "sizeDelta": [300, 200]},
        {"type": "Image", "color": "#00000000"},
        {"type": "Toggle", "isOn": true, "group": "../Fill", "graphic": "Check",
         "transition": "None"}],
       "children": [{"name": "Check", "components": [
         {"type": "RectTransform", "sizeDelta": [40, 40]}, {"type": "Image", "raycastTarget": false}]}]},
      {"name": "noForbiden", "components": [
        {"type": "RectTransform", "anchoredPosition": [150, 0], "sizeDelta": [300, 200]},
        {"type": "Image", "color": "#00000000"},
        {"type": "Toggle", "group": "../Fill", "transition": "None"}]},
      {"name": "Mask", "components": [
        {"type": "RectTransform", "sizeDelta": [300, 200]},
        {"type": "ImageMaskRect", "offset": [-48, 0]}]}
    ]},
    {"name": "Btn_Go", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, -400], "sizeDelta": [300, 120]},
      {"type": "Image", "sprite": "Image/btn", "imageType": "Sliced", "pixelsPerUnit": 2},
      {"type": "Button", "targetGraphic": "", "pressedColor": "#c0c0c0",
       "disabledColor": [1, 1, 1, 0.4]},
      {"type": "ButtonAlpha", "closeRate": 0.3}],
     "children": [{"name": "Text", "components": [
       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
       {"type": "Text", "text": "开始", "bestFit": true, "minSize": 20, "maxSize": 48,
        "wrap": false, "raycastTarget": false}]}]}
  ]
})";

// Provides a store with the menu template and its button image, plus a scene that the driver can
// step and tap without a window.
class ControlTemplateTest : public ::testing::Test {
protected:
    // The image must be on disk before a test loads the template, because the template's sprite
    // path is looked up in the same folder.
    void SetUp() override {
        folder.Write("Image/btn.png", testing::PngHeader(64, 64));
        folder.Write("Prefabs/UI/MenuUI.json", kMenu);
    }

    testing::AssetFolder folder;
    AssetStore store{folder.Root()};
    // The order of the members from here on matters: scene is built from clock, router from scene
    // and pointers, and driver from all three. Reverse destruction then takes driver and router
    // down before the scene they were given.
    DrivenClock clock;
    Scene scene{clock};
    PointerInput pointers;
    PointerRouter router{scene, pointers};
    HeadlessDriver driver{scene, clock, pointers};
};

TEST_F(ControlTemplateTest, ControlsFromATemplateWorkWhenInstantiated) {
    auto tmpl = store.LoadTemplate("Prefabs/UI/MenuUI");
    ASSERT_NE(tmpl, nullptr);
    Object* menu = scene.Instantiate(*tmpl);
    driver.StepFrame();

    auto* forbiden = menu->Find("Bg/forbiden")->GetComponent<Toggle>();
    auto* noForbiden = menu->Find("Bg/noForbiden")->GetComponent<Toggle>();
    auto* group = menu->Find("Bg/Fill")->GetComponent<ToggleGroup>();
    ASSERT_NE(forbiden, nullptr);
    // Compared with the group found inside the instance, which shows that "../Fill" was resolved
    // within the copied tree and does not point back into the template.
    EXPECT_EQ(forbiden->Group(), group);
    EXPECT_EQ(noForbiden->Group(), group);
    EXPECT_TRUE(forbiden->IsOn());
    // Check is the toggle's graphic, so its Image is enabled while the toggle is on and disabled
    // once the toggle goes off below.
    EXPECT_TRUE(menu->Find("Bg/forbiden/Check")->GetComponent<Image>()->Enabled());

    // Only noForbiden is tapped; forbiden goes off because both share a group. The tap lands
    // although the toggle's Image is fully transparent (#00000000), so alpha does not keep a
    // control from receiving input.
    ASSERT_TRUE(driver.Tap("/MenuUI/Bg/noForbiden"));
    EXPECT_FALSE(forbiden->IsOn());
    EXPECT_TRUE(noForbiden->IsOn());
    EXPECT_FALSE(menu->Find("Bg/forbiden/Check")->GetComponent<Image>()->Enabled());

    EXPECT_FLOAT_EQ(menu->Find("Bg/Mask")->GetComponent<ImageMaskRect>()->Offset().x, -48.0F);

    auto* go = menu->Find("Btn_Go")->GetComponent<Button>();
    ASSERT_NE(go, nullptr);
    int clicks = 0;
    // The listener captures a local by reference, which holds because no click is delivered after
    // this test body ends.
    go->OnClick().AddListener([&] { ++clicks; });
    ASSERT_TRUE(driver.Tap("/MenuUI/Btn_Go"));
    EXPECT_EQ(clicks, 1);
    // Colours may be given as hex text or as an array; here the fourth element of [1, 1, 1, 0.4]
    // becomes the alpha.
    EXPECT_NEAR(go->Colors().disabled.a, 0.4F, 1e-6);
    EXPECT_FLOAT_EQ(menu->Find("Btn_Go")->GetComponent<Image>()->PixelsPerUnit(), 2.0F);

    auto* text = menu->Find("Btn_Go/Text")->GetComponent<Text>();
    EXPECT_TRUE(text->BestFit());
    EXPECT_EQ(text->BestFitMaxSize(), 48);
    EXPECT_FALSE(text->Wrap());

    auto* alpha = menu->Find("Btn_Go")->GetComponent<ButtonAlpha>();
    alpha->SetUsable(false);
    // The closeRate of 0.3 becomes the alpha of the button's own Image and also of the Text on its
    // child, so ButtonAlpha reaches below its own object. Making the button usable again brings
    // the text back to 1.
    EXPECT_NEAR(text->Alpha(), 0.3F, 1e-6);
    EXPECT_NEAR(menu->Find("Btn_Go")->GetComponent<Image>()->Alpha(), 0.3F, 1e-6);
    alpha->SetUsable(true);
    EXPECT_FLOAT_EQ(text->Alpha(), 1.0F);
}

TEST_F(ControlTemplateTest, AMisspelledControlFieldIsAnError) {
    // The unknown key "isOnn" fails the whole template; skipping it would leave a toggle silently
    // in its default state.
    folder.Write("Prefabs/UI/Bad.json", R"({"name": "Bad", "components": [
        {"type": "RectTransform"}, {"type": "Toggle", "isOnn": true}]})");
    EXPECT_EQ(store.LoadTemplate("Prefabs/UI/Bad"), nullptr);
}

// A scroll view, a number field and an animated star. The ScrollRect names only its scrollbar; its
// content is not given by a field, yet the test expects the Content object under Viewport to be
// found. Viewport stretches over the 600 high Scroll View and Content is 1200 high, and the
// scrollbar checks are worked out from these two heights. The clip path of the star needs files
// that the test writes before loading.
constexpr const char* kLevels = R"({
  "name": "LevelUI",
  "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                 {"type": "Canvas"}],
  "children": [
    {"name": "Scroll View", "components": [
      {"type": "RectTransform", "sizeDelta": [400, 600]},
      {"type": "Image"},
      {"type": "ScrollRect", "horizontal": false, "movementType": "Clamped",
       "verticalScrollbar": "ScrollbarVertical"}],
     "children": [
      {"name": "Viewport", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "RectMask"}],
       "children": [{"name": "Content", "components": [
         {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1],
          "sizeDelta": [0, 1200]}]}]},
      {"name": "ScrollbarVertical", "components": [
        {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 1], "sizeDelta": [20, 0]},
        {"type": "Image"}, {"type": "Scrollbar", "direction": "BottomToTop"}],
       "children": [{"name": "Sliding Area", "components": [
         {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}],
         "children": [{"name": "Handle", "components": [
           {"type": "RectTransform"}, {"type": "Image"}]}]}]}
    ]},
    {"name": "InputField", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, 400], "sizeDelta": [300, 80]},
      {"type": "Image"},
      {"type": "InputField", "contentType": "IntegerNumber", "characterLimit": 6, "text": "12a"}],
     "children": [
      {"name": "Placeholder", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
      {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
    {"name": "Star", "components": [
      {"type": "RectTransform", "sizeDelta": [64, 64]}, {"type": "Image"},
      {"type": "SpriteAnimator", "clip": "Animator/StarShine"}]}
  ]
})";

TEST_F(ControlTemplateTest, ScrollViewsInputFieldsAndAnimatorsFromATemplate) {
    // The 64x32 image holds the two 32x32 frames side by side, at x = 0 and x = 32.
    folder.Write("Atlas/Common.png", testing::PngHeader(64, 32));
    folder.Write("Atlas/Common.json", R"({"sprites": [
        {"name": "star_0", "file": "Common.png", "rect": [0, 0, 32, 32]},
        {"name": "star_1", "file": "Common.png", "rect": [32, 0, 32, 32]}]})");
    // A frame is written as the path of a sprite set, a colon and the name of a sprite in that
    // set.
    folder.Write("Animator/StarShine.json",
                 R"({"frameRate": 8, "frames": ["Atlas/Common:star_0", "Atlas/Common:star_1"]})");
    folder.Write("Prefabs/UI/LevelUI.json", kLevels);
    auto tmpl = store.LoadTemplate("Prefabs/UI/LevelUI");
    ASSERT_NE(tmpl, nullptr);
    Object* ui = scene.Instantiate(*tmpl);
    driver.StepFrame();

    auto* scroll = ui->Find("Scroll View")->GetComponent<ScrollRect>();
    ASSERT_NE(scroll->Content(), nullptr);
    EXPECT_EQ(&scroll->Content()->GetObject(), ui->Find("Scroll View/Viewport/Content"));
    ASSERT_NE(scroll->VerticalScrollbar(), nullptr);
    // The handle size is the visible share of the content: 600 / 1200 = 0.5.
    EXPECT_NEAR(scroll->VerticalScrollbar()->Size(), 0.5F, 1e-4);
    // With direction BottomToTop, value 0 is the bottom end. The content can travel 1200 - 600 =
    // 600, so showing its bottom moves the top-anchored Content up by that full distance.
    scroll->VerticalScrollbar()->SetValue(0.0F);
    EXPECT_FLOAT_EQ(scroll->Content()->AnchoredPosition().y, 600.0F);

    auto* field = ui->Find("InputField")->GetComponent<InputField>();
    // IntegerNumber filters the initial text too: "12a" loses its letter.
    EXPECT_EQ(field->GetText(), "12");
    EXPECT_EQ(field->CharacterLimit(), 6);
    // The child named Text shows the filtered value, not the raw one from the template.
    EXPECT_EQ(*driver.ReadText("/LevelUI/InputField/Text"), "12");

    auto* star = ui->Find("Star")->GetComponent<SpriteAnimator>();
    ASSERT_NE(star->Clip(), nullptr);
    EXPECT_EQ(star->Clip()->frames.size(), 2U);
    EXPECT_TRUE(star->IsPlaying());
    // At 8 frames a second a frame lasts 0.125 s, so 0.2 s falls within the second one, which runs
    // from 0.125 to 0.25 s.
    driver.StepSeconds(0.2);
    EXPECT_EQ(ui->Find("Star")->GetComponent<Image>()->GetSprite(), star->Clip()->frames[1]);
}

TEST_F(ControlTemplateTest, AClipNamingAMissingSpriteIsRefused) {
    // The set Atlas/Nothing does not exist. Unlike an Image, which loads with no sprite in such a
    // case, a clip is refused as a whole, so an animator is not handed a clip with a gap in it.
    folder.Write("Animator/Broken.json", R"({"frames": ["Atlas/Nothing:x"]})");
    folder.Write("Animator/Empty.json", R"({"frameRate": 8, "frames": []})");
    EXPECT_EQ(LoadSpriteClip(store, "Animator/Broken"), nullptr);
    EXPECT_EQ(LoadSpriteClip(store, "Animator/Empty"), nullptr);
    EXPECT_EQ(LoadSpriteClip(store, "Animator/Missing"), nullptr);
}

}  // namespace
}  // namespace qipan::platform
