/*
 * Builds a LocalizationLanguage from template fields and attaches it to the object as the last
 * step. Until then a unique_ptr owns the component, so a bad field returns null and leaves the
 * object without a half-filled one.
 */
#include "media/LocalizationKinds.h"

#include <memory>

#include "media/LocalizationLanguage.h"
#include "platform/assets/JsonFields.h"
#include "platform/core/Object.h"

namespace qipan {

namespace {

platform::Component* ReadLocalization(platform::Object& object, platform::JsonFields& fields,
                                      platform::TemplateContext&) {
    auto component = std::make_unique<LocalizationLanguage>();
    LocalizationLanguage& c = *component;
    // The sizes are read into locals that start from the component's defaults, so an absent field
    // keeps its default and a negative value is rejected before it is stored.
    int chineseSize = c.ChineseFontSize;
    int englishSize = c.EnglishFontSize;
    // The chain stops at the first field that fails, so later fields are not read.
    if (!fields.String("ChineseFontName", c.ChineseFontName) ||
        !fields.String("EnglishFontName", c.EnglishFontName) ||
        !fields.Int("ChineseFontSize", chineseSize) ||
        !fields.Int("EnglishFontSize", englishSize) || !fields.String("key", c.key) ||
        !fields.Enum("comType", c.type,
                     {{"Text", LocalizationComType::Text},
                      {"UIText", LocalizationComType::UIText},
                      {"Image", LocalizationComType::Image}}) ||
        !fields.Enum("currentLanguae", c.currentLanguae,
                     {{"Default", EAppLanguage::Default},
                      {"Chinese", EAppLanguage::Chinese},
                      {"English", EAppLanguage::English},
                      {"DE", EAppLanguage::DE}})) {
        return nullptr;
    }
    if (chineseSize < 0 || englishSize < 0) {
        // One field is reported even if both are negative: sizes -1 and -2 name ChineseFontSize.
        fields.Fail(chineseSize < 0 ? "ChineseFontSize" : "EnglishFontSize",
                    "must not be negative");
        return nullptr;
    }
    c.ChineseFontSize = chineseSize;
    c.EnglishFontSize = englishSize;
    return object.AddComponent(std::move(component));
}

}  // namespace

void LocalizationKinds::Register(platform::ComponentFactory& factory) {
    factory.Register("LocalizationLanguage", ReadLocalization);
}

}  // namespace qipan
