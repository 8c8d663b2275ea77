/*
 * Checks how a LocalizationLanguage component fits a text or a picture to the device language at
 * the moment its object becomes active. Each component test sets the device language, builds an
 * inactive label, fills in the component's fields and then activates the object, so every setting
 * must be in place before SetActive. The outcome depends on the device language and on
 * currentLanguae, the language the template was made for: when both are English, the control stays
 * as it is. The last tests need no label; they check the sprite name rule and the reading of the
 * component from JSON.
 */
#include "media/LocalizationLanguage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Config/ConfigManager.h"
#include "app/Main.h"
#include "media/CommonFunction.h"
#include "media/LocalizationKinds.h"
#include "media/ResourceManager.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/ComponentFactory.h"
#include "platform/assets/JsonFields.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/time/DrivenClock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/FakeAssetSource.h"

namespace qipan {
namespace {

class LocalizationLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.CreateObject("Main")->AddComponent<Main>()->SetEnabled(false);
        ResourceManager::Instance()->SetAssetSource(source);
        // The two fonts have different family names, so a test can tell from the control's font
        // which language's settings were applied.
        source->AddFont("Font/mljxx", "LXGW WenKai");
        source->AddFont("Font/showcardgothic", "LXGW WenKai Bold");
    }

    // An inactive object with a control and the component; activating it
    // creates the component as a template copy would.
    LocalizationLanguage& Label(LocalizationComType type) {
        platform::Object* object = scene.CreateObject("Label");
        // Must come before the components are added, so that callers can still set key, fonts and
        // sizes before the component acts.
        object->SetActive(false);
        object->AddComponent<platform::RectTransform>();
        if (type == LocalizationComType::Image) {
            image = object->AddComponent<platform::Image>();
        } else {
            text = object->AddComponent<platform::Text>();
            // Recognisable starting values: a test that finds them again knows the component left
            // the control alone.
            text->SetText("template text");
            text->SetFont("Template Font");
            text->SetFontSize(31);
        }
        LocalizationLanguage* component = object->AddComponent<LocalizationLanguage>();
        component->type = type;
        // Reads the fixture's device field at each call rather than keeping a copy of its present
        // value.
        component->SetLanguageSource([this] { return device; });
        // Knows the single id 28 and gives an empty string for any other, which is what the key
        // \"404\" runs into below.
        component->SetTextSource([](std::uint32_t id, EAppLanguage language) {
            return id == 28 ? std::string(language == EAppLanguage::Chinese ? "请稍候" : "Wait")
                            : std::string();
        });
        label = object;
        return *component;
    }

    platform::DrivenClock clock;
    platform::Scene scene{clock};
    std::shared_ptr<test::FakeAssetSource> source = std::make_shared<test::FakeAssetSource>();
    EAppLanguage device = EAppLanguage::English;
    platform::Object* label = nullptr;
    platform::Text* text = nullptr;
    platform::Image* image = nullptr;
};

TEST_F(LocalizationLanguageTest, EnglishDeviceLeavesTheTemplateUntouched) {
    LocalizationLanguage& localized = Label(LocalizationComType::Text);
    localized.key = "28";
    label->SetActive(true);
    EXPECT_EQ(text->GetText(), "template text");
    EXPECT_EQ(text->Font(), "Template Font");
    EXPECT_EQ(text->FontSize(), 31);
    EXPECT_EQ(localized.currentLanguae, EAppLanguage::English);
}

TEST_F(LocalizationLanguageTest, ChineseDeviceGivesTheChineseFontSizeAndText) {
    device = EAppLanguage::Chinese;
    // Label gives every type except Image a Text control, so UIText is expected to behave here as
    // Text does.
    LocalizationLanguage& localized = Label(LocalizationComType::UIText);
    localized.key = "28";
    localized.ChineseFontSize = 40;
    label->SetActive(true);
    EXPECT_EQ(text->GetText(), "请稍候");
    EXPECT_EQ(text->Font(), "LXGW WenKai");
    EXPECT_EQ(text->FontSize(), 40);
    EXPECT_EQ(localized.currentLanguae, EAppLanguage::Chinese);
}

TEST_F(LocalizationLanguageTest, EnglishFontWhenTheTemplateWasMadeForChinese) {
    LocalizationLanguage& localized = Label(LocalizationComType::Text);
    // The device stays English, so the difference comes from the template side: made for Chinese,
    // it has to be switched to the English font, size and text.
    localized.currentLanguae = EAppLanguage::Chinese;
    localized.key = "28";
    localized.EnglishFontSize = 26;
    label->SetActive(true);
    EXPECT_EQ(text->GetText(), "Wait");
    EXPECT_EQ(text->Font(), "LXGW WenKai Bold");
    EXPECT_EQ(text->FontSize(), 26);
}

TEST_F(LocalizationLanguageTest, PictureTakesTheChineseSpriteAtItsNativeSize) {
    device = EAppLanguage::Chinese;  // what traditional Chinese gives (PlayerData)
    // Both variants exist with different sizes, so a wrong choice would show: the key \"title\"
    // must lead to title_CN at 320 x 96, not to title at 200 x 50.
    source->AddSizedSprite("Image/title_CN", "title_CN", 320, 96);
    source->AddSizedSprite("Image/title", "title", 200, 50);
    LocalizationLanguage& localized = Label(LocalizationComType::Image);
    localized.key = "title";
    label->SetActive(true);
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->name, "title_CN");
    // The label starts with a fresh RectTransform, so 320 x 96 can come only from the sprite.
    const platform::Vector2 size = label->GetRectTransform()->Size();
    EXPECT_FLOAT_EQ(size.x, 320.0F);
    EXPECT_FLOAT_EQ(size.y, 96.0F);
}

TEST_F(LocalizationLanguageTest, MissingPictureLeavesNoSprite) {
    device = EAppLanguage::Chinese;
    LocalizationLanguage& localized = Label(LocalizationComType::Image);
    // No sprite is registered under this key, with or without the suffix. The load fails and the
    // image must end up empty rather than with some substitute.
    localized.key = "absent";
    label->SetActive(true);
    EXPECT_EQ(image->GetSprite(), nullptr);
}

TEST_F(LocalizationLanguageTest, EmptyChineseFontNameKeepsTheFontButTakesTheText) {
    device = EAppLanguage::Chinese;
    LocalizationLanguage& localized = Label(LocalizationComType::Text);
    // With no font name there is no font to load, so the template's font and its size of 31
    // remain. The text does not depend on the font and still changes.
    localized.ChineseFontName.clear();
    localized.key = "28";
    label->SetActive(true);
    EXPECT_EQ(text->Font(), "Template Font");
    EXPECT_EQ(text->FontSize(), 31);
    EXPECT_EQ(text->GetText(), "请稍候");
}

TEST_F(LocalizationLanguageTest, WithoutATextSourceTheStringTableGivesTheText) {
    // Loads the tables that the lookup of id 28 needs; on failure the test stops here and shows
    // the loader's own error.
    ASSERT_TRUE(ConfigManager::Instance().LoadConfig(GameType::Gomoku))
        << ConfigManager::Instance().LastError();
    device = EAppLanguage::Chinese;
    LocalizationLanguage& localized = Label(LocalizationComType::Text);
    // Replaces the source set by Label with an empty function, which sends the component to the
    // string table.
    localized.SetTextSource({});
    localized.key = "28";
    label->SetActive(true);
    const std::string expected = CommonFunction::GetConstString(28, EAppLanguage::Chinese);
    // Guards the comparison below: two empty strings would be equal and prove nothing.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(text->GetText(), expected);
}

class UnparsableKeys : public LocalizationLanguageTest,
                       public ::testing::WithParamInterface<std::string> {};

// A key has to be a plain number that fits 32 bits without a sign. Letters, a minus, a trailing
// letter, a leading space and 99999999999, which is above 4294967295, all fail. \"404\" is a valid
// number, but the text source has nothing for it. In every case the template text is replaced by
// an empty one, not kept.
TEST_P(UnparsableKeys, EmptyTextOnAChineseDevice) {
    device = EAppLanguage::Chinese;
    LocalizationLanguage& localized = Label(LocalizationComType::Text);
    localized.key = GetParam();
    label->SetActive(true);
    EXPECT_EQ(text->GetText(), "");
}

INSTANTIATE_TEST_SUITE_P(Table, UnparsableKeys,
                         ::testing::Values("title", "-28", "28a", " 28", "99999999999", "404"));

struct SpriteNameCase {
    EAppLanguage language;
    std::string expected;
};

class SpriteNames : public ::testing::TestWithParam<SpriteNameCase> {};

// The name is worked out from its two arguments alone, so no component or scene is built. A
// language without pictures of its own, such as DE, falls back to the plain name.
TEST_P(SpriteNames, OnlyChineseAppendsTheSuffix) {
    EXPECT_EQ(LocalizationLanguage::GetSpriteNameByType("btn_start", GetParam().language),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SpriteNames,
                         ::testing::Values(SpriteNameCase{EAppLanguage::Chinese, "btn_start_CN"},
                                           SpriteNameCase{EAppLanguage::English, "btn_start"},
                                           SpriteNameCase{EAppLanguage::Default, "btn_start"},
                                           SpriteNameCase{EAppLanguage::DE, "btn_start"}));

TEST(LocalizationKinds, ReadsTheComponentFromATemplate) {
    platform::ComponentFactory factory;
    LocalizationKinds::Register(factory);
    const platform::ComponentReader* reader = factory.Find("LocalizationLanguage");
    ASSERT_NE(reader, nullptr);
    // ChineseFontName is left out on purpose of the defaults: it must read as \"mljxx\", while
    // EnglishFontName is given and must replace its own default. The JSON name comType fills the
    // field called type.
    const nlohmann::json json = nlohmann::json::parse(
        R"({"key":"12","comType":"UIText","ChineseFontSize":36,"EnglishFontName":"mljxx",
            "currentLanguae":"Chinese"})");
    platform::JsonFields fields(json, "/components/0");
    auto object = platform::Object::Create("Label");
    // Reading this component needs no asset, so a store over a folder that does not exist is
    // enough for the context.
    platform::AssetStore store("/nonexistent");
    platform::TemplateContext context{store, "Prefabs/UI/Test"};
    auto* component = dynamic_cast<LocalizationLanguage*>((*reader)(*object, fields, context));
    ASSERT_NE(component, nullptr) << fields.Error();
    EXPECT_EQ(component->key, "12");
    EXPECT_EQ(component->type, LocalizationComType::UIText);
    EXPECT_EQ(component->ChineseFontSize, 36);
    EXPECT_EQ(component->ChineseFontName, "mljxx");
    EXPECT_EQ(component->EnglishFontName, "mljxx");
    EXPECT_EQ(component->currentLanguae, EAppLanguage::Chinese);
}

}  // namespace
}  // namespace qipan
