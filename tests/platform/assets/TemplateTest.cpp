/*
 * Loads object trees from JSON templates and checks the resulting components, the copies made from
 * them and the errors for bad input. The fixture writes one panel template and the assets it
 * refers to; tests that need other input write a further template into the same folder. A loaded
 * template is a const object tree outside any scene, and scenes receive copies of it through
 * Instantiate. The later tests cover the strictness of the reader, its nesting limit and the
 * registration of a new component type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetFiles.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/JsonFields.h"
#include "platform/core/Canvas.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/time/DrivenClock.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace qipan::platform {
namespace {

// The panel covers both ways to write a colour (hex text and an array), both ways to name a sprite
// (a sprite in a set after a colon, or a single image), an inactive object and a disabled
// component. Its icon has a plain Transform where bg has a RectTransform. ReadsTheTree checks many
// of these values literally, so an edit here needs one there.
constexpr const char* kPanel = R"({
  "name": "TipUI",
  "layer": 5,
  "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"type": "Canvas", "sortingOrder": 3},
    {"type": "CanvasScaler", "referenceResolution": [720, 1280], "matchWidthOrHeight": 1},
    {"type": "CanvasGroup", "alpha": 0.5, "interactable": false}
  ],
  "children": [
    {"name": "Root", "children": [
      {"name": "bg", "components": [
        {"type": "RectTransform", "anchoredPosition": [10, -20], "sizeDelta": [300, 200],
         "pivot": [0, 1]},
        {"type": "Image", "sprite": "Atlas/Common:panel", "color": "#ff000080",
         "imageType": "Sliced", "raycastTarget": false}
      ], "children": [
        {"name": "Tip", "active": false, "components": [
          {"type": "RectTransform"},
          {"type": "Text", "text": "提示", "font": "Font/Kai", "fontSize": 32,
           "alignment": "MiddleCenter", "color": [0, 0, 1], "enabled": false}
        ]}
      ]},
      {"name": "icon", "components": [
        {"type": "Transform", "position": [1, 2, 3], "scale": [2, 2], "rotation": 45},
        {"type": "Image", "sprite": "Image/icon"}
      ]}
    ]}
  ]
})";

// Writes each asset that kPanel names, so a null sprite or font in a test points to the loader and
// not to an absent file.
class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("Atlas/Common.png", testing::PngHeader(64, 64));
        folder.Write(
            "Atlas/Common.json",
            R"({"sprites": [{"name": "panel", "file": "Common.png", "rect": [0, 0, 32, 32]}]})");
        folder.Write("Image/icon.png", testing::PngHeader(16, 16));
        folder.Write("Font/Kai.json", R"({"family": "LXGW WenKai"})");
        folder.Write("Prefabs/UI/TipUI.json", kPanel);
    }
    testing::AssetFolder folder;
    AssetStore store{folder.Root()};
};

TEST_F(TemplateTest, ReadsTheTree) {
    auto tmpl = store.LoadTemplate("Prefabs/UI/TipUI");
    ASSERT_NE(tmpl, nullptr) << store.LastError();
    EXPECT_EQ(tmpl->Name(), "TipUI");
    EXPECT_EQ(tmpl->Layer(), 5);
    // The template itself belongs to no scene; only its instances do.
    EXPECT_EQ(tmpl->GetScene(), nullptr);
    EXPECT_EQ(tmpl->GetComponent<Canvas>()->SortingOrder(), 3);
    EXPECT_FLOAT_EQ(tmpl->GetComponent<CanvasScaler>()->MatchWidthOrHeight(), 1.0F);
    EXPECT_FALSE(tmpl->GetComponent<CanvasGroup>()->Interactable());

    const Object* bg = tmpl->Find("Root/bg");
    ASSERT_NE(bg, nullptr);
    const RectTransform* rt = bg->GetRectTransform();
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->AnchoredPosition(), (Vector2{10, -20}));
    EXPECT_EQ(rt->SizeDelta(), (Vector2{300, 200}));
    EXPECT_EQ(rt->Pivot(), (Vector2{0, 1}));
    const Image* image = bg->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->name, "panel");
    EXPECT_EQ(image->Type(), ImageType::Sliced);
    EXPECT_FALSE(image->RaycastTarget());
    // The last two hex digits of #ff000080 are the alpha: 0x80 is 128, and 128 / 255 is about
    // 0.502.
    EXPECT_NEAR(image->GetColor().a, 128.0F / 255.0F, 1e-6);

    // Find has to reach inactive objects as well, since Tip is written with "active": false.
    const Object* tip = tmpl->Find("Root/bg/Tip");
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->ActiveSelf());
    const Text* text = tip->GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "提示");
    EXPECT_EQ(text->FontSize(), 32);
    EXPECT_EQ(text->Alignment(), TextAnchor::MiddleCenter);
    EXPECT_FALSE(text->Enabled());
    ASSERT_NE(text->GetFontAsset(), nullptr);
    EXPECT_EQ(text->GetFontAsset()->path, "Font/Kai");
    // The template gives a font path, but the text reports the family read from that font's
    // descriptor.
    EXPECT_EQ(text->Font(), "LXGW WenKai");
    // A colour array of three numbers gets alpha 1.
    EXPECT_EQ(text->GetColor(), (Color{0, 0, 1, 1}));

    const Object* icon = tmpl->Find("Root/icon");
    // Declaring "Transform" leaves the object without a RectTransform, so code that lays out
    // rectangles must expect null here.
    EXPECT_EQ(icon->GetRectTransform(), nullptr);
    EXPECT_EQ(icon->GetTransform().LocalPosition(), (Vector3{1, 2, 3}));
    // Two numbers are enough for a scale; z then stays 1, not 0, which would flatten the object.
    EXPECT_EQ(icon->GetTransform().LocalScale(), (Vector3{2, 2, 1}));
    EXPECT_FLOAT_EQ(icon->GetTransform().LocalRotation(), 45.0F);
    EXPECT_EQ(icon->GetComponent<Image>()->GetSprite()->texture->width, 16);
}

TEST_F(TemplateTest, InstancesAreIndependentCopies) {
    auto tmpl = store.LoadTemplate("Prefabs/UI/TipUI");
    ASSERT_NE(tmpl, nullptr);
    DrivenClock clock;
    Scene scene(clock);
    Object* a = scene.Instantiate(*tmpl);
    Object* b = scene.Instantiate(*tmpl);
    // Changes go to the first instance only; the second instance and the template are then read to
    // show that neither followed.
    a->Find("Root/bg")->GetComponent<Image>()->SetAlpha(0.0F);
    a->Find("Root/bg/Tip")->SetActive(true);
    EXPECT_GT(b->Find("Root/bg")->GetComponent<Image>()->Alpha(), 0.0F);
    EXPECT_FALSE(b->Find("Root/bg/Tip")->ActiveSelf());
    EXPECT_FALSE(tmpl->Find("Root/bg/Tip")->ActiveSelf());
    // Both share the sprite data with the template.
    EXPECT_EQ(a->Find("Root/bg")->GetComponent<Image>()->GetSprite(),
              tmpl->Find("Root/bg")->GetComponent<Image>()->GetSprite());
    // Both instances are named TipUI, so the absolute path is ambiguous and the lookup returns the
    // one instantiated first.
    EXPECT_EQ(scene.Find("/TipUI/Root/bg/Tip"), a->Find("Root/bg/Tip"));
}

TEST_F(TemplateTest, MissingSpriteIsAWarningNotAFailure) {
    folder.Write("Prefabs/UI/Lonely.json",
                 R"({"name": "L", "components": [{"type": "Image", "sprite": "Image/none"}]})");
    testing::ErrorLog errors;
    // A sprite that cannot be found leaves the Image without one, while the template still loads
    // and nothing reaches the error log.
    auto tmpl = store.LoadTemplate("Prefabs/UI/Lonely");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->GetComponent<Image>()->GetSprite(), nullptr);
    EXPECT_TRUE(errors.Lines().empty());
}

TEST_F(TemplateTest, MalformedTemplatesNameThePathAndPosition) {
    // Pairs a template text with the fragment its error message must contain.
    struct Case {
        const char* text;
        const char* position;
    };
    // Text that is not valid JSON is located by line and column, both counted from 1; valid JSON
    // of the wrong shape is located by a path of keys and zero-based indexes. For example,
    // 3000000000 is a valid JSON number but exceeds 2147483647, so it is reported at /layer. In
    // the last case the inner object has both a wrong "active" and no name, and the missing name
    // is what gets reported.
    const std::vector<Case> cases = {
        {"{\n  \"name\": \"A\",\n  \"active\": tru\n}", "line 3, column "},
        {"{\"name\": \"A\"", "line 1, column 12"},  // the last character read
        {"", "line 1, column 1"},
        {"[1, 2]", "at /: expected an object"},
        {R"({"active": true})", "at /name: missing"},
        {R"({"name": 5})", "at /name: expected a string"},
        {R"({"name": "A", "colour": 1})", "at /colour: unknown field"},
        {R"({"name": "A", "children": {}})", "at /children: expected an array"},
        {R"({"name": "A", "children": [{"name": "B", "bogus": 1}]})",
         "at /children/0/bogus: unknown field"},
        {R"({"name": "A", "components": [{"type": "Wobble"}]})",
         "at /components/0/type: unknown component type \"Wobble\""},
        {R"({"name": "A", "components": [{"sizeDelta": [1, 2]}]})",
         "at /components/0/type: missing"},
        {R"({"name": "A", "components": [{"type": "RectTransform", "sizeDelta": [1]}]})",
         "at /components/0/sizeDelta: expected [x, y]"},
        {R"({"name": "A", "components": [{"type": "RectTransform", "sizedelta": [1, 2]}]})",
         "at /components/0/sizedelta: unknown field"},
        {R"({"name": "A", "components": [{"type": "Image", "color": "#12"}]})",
         "at /components/0/color: expected a colour"},
        {R"({"name": "A", "components": [{"type": "Image", "imageType": "Round"}]})",
         "at /components/0/imageType: one of \"Simple\""},
        {R"({"name": "A", "components": [{"type": "Text", "fontSize": 0}]})",
         "at /components/0/fontSize: must be positive"},
        {R"({"name": "A", "layer": 3000000000})", "at /layer: expected a 32-bit integer"},
        {R"({"name": "A", "children": [{"name": "B", "children": [{"active": 1}]}]})",
         "at /children/0/children/0/name: missing"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file, so the loop works only because a failed load is not
        // remembered and the store reads the file again.
        folder.Write("Prefabs/UI/Bad.json", c.text);
        // A fresh log for each case keeps the count at one line: reading stops at the first error
        // instead of listing several.
        testing::ErrorLog errors;
        EXPECT_EQ(store.LoadTemplate("Prefabs/UI/Bad"), nullptr) << c.text;
        const auto lines = errors.Lines();
        ASSERT_EQ(lines.size(), 1U) << c.text;
        EXPECT_NE(lines[0].find("Prefabs/UI/Bad.json"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.position), std::string::npos)
            << "expected \"" << c.position << "\" in: " << lines[0];
    }
}

TEST_F(TemplateTest, DeepNestingIsRefused) {
    std::string text;
    // A hundred wrappers around a leaf make 101 nested objects. The brackets closed in the second
    // loop keep the JSON well formed, so the refusal can come only from the depth.
    for (int i = 0; i < 100; ++i) {
        text += R"({"name": "n", "children": [)";
    }
    text += R"({"name": "leaf"})";
    for (int i = 0; i < 100; ++i) {
        text += "]}";
    }
    folder.Write("Prefabs/UI/Deep.json", text);
    testing::ErrorLog errors;
    EXPECT_EQ(store.LoadTemplate("Prefabs/UI/Deep"), nullptr);
    ASSERT_EQ(errors.Lines().size(), 1U);
    EXPECT_NE(errors.Lines()[0].find("nested deeper than"), std::string::npos);
}

// A component type registered by later code.
class Spinner : public Cloneable<Spinner> {
public:
    float speed = 0.0F;
};

TEST_F(TemplateTest, FactoryTakesNewComponentTypes) {
    // Registration has to come before the load, because an unknown type name fails the template.
    // The callback adds the component to the object being built, fills it from the JSON fields and
    // returns null when reading a field fails.
    store.Factory().Register("Spinner",
                             [](Object& o, JsonFields& f, TemplateContext&) -> Component* {
                                 auto* s = o.AddComponent<Spinner>();
                                 return f.Float("speed", s->speed) ? s : nullptr;
                             });
    folder.Write("Prefabs/UI/Spin.json",
                 R"({"name": "S", "components": [{"type": "Spinner", "speed": 90}]})");
    auto tmpl = store.LoadTemplate("Prefabs/UI/Spin");
    ASSERT_NE(tmpl, nullptr) << store.LastError();
    ASSERT_NE(tmpl->GetComponent<Spinner>(), nullptr);
    EXPECT_FLOAT_EQ(tmpl->GetComponent<Spinner>()->speed, 90.0F);
    // Spinner inherits its cloning from Cloneable, so the copied tree holds a real Spinner with
    // the speed it was given and not the default 0.
    EXPECT_EQ(tmpl->Clone()->GetComponent<Spinner>()->speed, 90.0F);
}

}  // namespace
}  // namespace qipan::platform
