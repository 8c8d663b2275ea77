/*
 * Loads templates that name a theme file and checks how its styles and colours combine with the
 * fields written in the template. The fixture writes one theme; each test passes its template text
 * to Load, which saves it and loads it through the store.
 */
#include <gtest/gtest.h>

#include "AssetFiles.h"
#include "platform/assets/AssetStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace qipan::platform {
namespace {

// Style names start with the component type they apply to, while "base" and a component's "theme"
// leave that prefix out. An @ marks a name from the colors table.
constexpr const char* kTheme = R"({
  "colors": {"ink": "#102030", "paper": "#f0e0d0"},
  "styles": {
    "Text.body": {"fontSize": 30, "color": "@ink", "alignment": "MiddleCenter"},
    "Text.title": {"base": "body", "fontSize": 48},
    "Image.panel": {"color": "@paper", "raycastTarget": false}
  }
})";

class TemplateThemeTest : public ::testing::Test {
protected:
    void SetUp() override { folder.Write("UI/Theme.json", kTheme); }
    // Reuses one file name, so a second call depends on the store reading the file again after a
    // failed load.
    std::shared_ptr<const Object> Load(const std::string& json) {
        folder.Write("Prefabs/UI/T.json", json);
        return store.LoadTemplate("Prefabs/UI/T");
    }
    testing::AssetFolder folder;
    AssetStore store{folder.Root()};
};

TEST_F(TemplateThemeTest, StylesLieUnderTheTemplatesOwnFields) {
    auto tmpl = Load(R"({"name": "T", "theme": "UI/Theme", "children": [
      {"name": "a", "components": [{"type": "Text", "theme": "title", "text": "x"}]},
      {"name": "b", "components": [{"type": "Text", "theme": "title", "fontSize": 20}]},
      {"name": "c", "components": [{"type": "Image", "theme": "panel", "color": "@ink"}]}
    ]})");
    ASSERT_NE(tmpl, nullptr) << store.LastError();
    const Text* a = tmpl->Find("a")->GetComponent<Text>();
    // The title style sets 48 over the 30 of its base; alignment and the ink colour come from
    // body.
    EXPECT_EQ(a->FontSize(), 48);
    EXPECT_EQ(a->Alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(a->GetColor(), Color::FromBytes(0x10, 0x20, 0x30));
    EXPECT_EQ(a->GetText(), "x");
    // The field in the template wins over both style levels: 20 over 48 over 30.
    EXPECT_EQ(tmpl->Find("b")->GetComponent<Text>()->FontSize(), 20);
    const Image* c = tmpl->Find("c")->GetComponent<Image>();
    // The component's own @ink replaces the style's @paper, while raycastTarget still comes from
    // the style.
    EXPECT_EQ(c->GetColor(), Color::FromBytes(0x10, 0x20, 0x30));
    EXPECT_FALSE(c->RaycastTarget());
}

TEST_F(TemplateThemeTest, UnknownStylesColoursAndThemesAreErrors) {
    EXPECT_EQ(Load(R"({"name": "T", "theme": "UI/Theme", "components": [
      {"type": "Text", "theme": "huge"}]})"),
              nullptr);
    // The message shows the full name, built from the component type and the short style name.
    EXPECT_NE(store.LastError().find("unknown theme style \"Text.huge\""), std::string::npos)
        << store.LastError();
    EXPECT_EQ(Load(R"({"name": "T", "theme": "UI/Theme", "components": [
      {"type": "Image", "color": "@nothing"}]})"),
              nullptr);
    EXPECT_NE(store.LastError().find("unknown theme colour \"nothing\""), std::string::npos);
    // A theme that cannot be found fails the load, whereas a missing sprite is tolerated.
    EXPECT_EQ(Load(R"({"name": "T", "theme": "UI/Missing"})"), nullptr);
    // A style name without a theme is an unknown field of the component.
    EXPECT_EQ(Load(R"({"name": "T", "components": [{"type": "Text", "theme": "body"}]})"), nullptr);
}

}  // namespace
}  // namespace qipan::platform
