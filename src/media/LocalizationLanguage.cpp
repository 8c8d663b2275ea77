/*
 * Switches one label or picture to the device language. Awake finds the control and calls
 * ChangeLanguage, which compares the device language with currentLanguae, records the new one, and
 * then applies font and text or the sprite. currentLanguae is thus both the template's starting
 * language and the memory of what was last applied.
 */
#include "media/LocalizationLanguage.h"

#include <charconv>

#include "data/PlayerData.h"
#include "media/CommonFunction.h"
#include "media/ResourceManager.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace qipan {

// The control pointers and the loaded font are left at their defaults: a clone sits on another
// object and must find its own control in Awake, not write to the original's.
LocalizationLanguage::LocalizationLanguage(const LocalizationLanguage& other)
    : platform::Cloneable<LocalizationLanguage>(other),
      ChineseFontName(other.ChineseFontName),
      EnglishFontName(other.EnglishFontName),
      ChineseFontSize(other.ChineseFontSize),
      EnglishFontSize(other.EnglishFontSize),
      key(other.key),
      type(other.type),
      currentLanguae(other.currentLanguae),
      language_(other.language_),
      text_(other.text_) {}

void LocalizationLanguage::Awake() {
    // This must come first: ChangeLanguage records the language even when no control is found, so
    // a later call in the same language would return early and the label would stay untouched.
    FindControl();
    ChangeLanguage();
}

void LocalizationLanguage::FindControl() {
    // The game's text control is a text with extras: both kinds are found
    // as texts.
    switch (type) {
        case LocalizationComType::Text:
            text = GetObject().GetComponent<platform::Text>();
            break;
        case LocalizationComType::UIText:
            UItext = GetObject().GetComponent<platform::Text>();
            break;
        case LocalizationComType::Image:
            image = GetObject().GetComponent<platform::Image>();
            break;
    }
}

EAppLanguage LocalizationLanguage::DeviceLanguage() {
    // A source that was handed in wins over PlayerData; without either, the language is English.
    if (language_) {
        return language_();
    }
    PlayerData* data = PlayerData::Instance();
    return data != nullptr ? data->CurrentLanguage() : EAppLanguage::English;
}

void LocalizationLanguage::ChangeLanguage() {
    const EAppLanguage device = DeviceLanguage();
    if (device == currentLanguae) {
        return;
    }
    // Set before LoadFont, which picks the font by currentLanguae.
    currentLanguae = device;
    LoadFont();
    if (type == LocalizationComType::Image) {
        if (image != nullptr) {
            image->SetSprite(GetSprite());
            // Native size depends on the sprite, so it follows SetSprite.
            image->SetNativeSize();
        }
        return;
    }
    platform::Text* control = type == LocalizationComType::UIText ? UItext : text;
    if (control == nullptr) {
        return;
    }
    // Font and size go together: without a loaded font the control keeps both as the template set
    // them.
    if (textFont != nullptr) {
        control->SetFontAsset(textFont);
        control->SetFontSize(fontSize);
    }
    // An empty key leaves the template's text in place; a key that is not a valid number clears
    // it, because GetText then returns an empty string.
    if (!key.empty()) {
        control->SetText(GetText());
    }
}

void LocalizationLanguage::LoadFont() {
    // The Chinese name decides for both languages: when it is empty, the English font is not
    // loaded either.
    if (type == LocalizationComType::Image || ChineseFontName.empty()) {
        return;
    }
    const bool chinese = currentLanguae == EAppLanguage::Chinese;
    ResourceManager* resources = ResourceManager::Instance();
    textFont = resources != nullptr
                   ? resources->LoadFont(chinese ? ChineseFontName : EnglishFontName)
                   : nullptr;
    fontSize = chinese ? ChineseFontSize : EnglishFontSize;
}

std::string LocalizationLanguage::GetText() {
    std::uint32_t id = 0;
    const char* begin = key.data();
    const char* end = key.data() + key.size();
    const auto [stop, error] = std::from_chars(begin, end, id);
    // The whole key must be one number that fits 32 bits. "12" gives 12, while "12a" stops early,
    // "-1" does not parse as unsigned and "4294967296" is out of range, so those three give an
    // empty text.
    if (key.empty() || error != std::errc() || stop != end) {
        return {};
    }
    const EAppLanguage language = DeviceLanguage();
    return text_ ? text_(id, language) : CommonFunction::GetConstString(id, language);
}

std::shared_ptr<const platform::Sprite> LocalizationLanguage::GetSprite() {
    ResourceManager* resources = ResourceManager::Instance();
    if (resources == nullptr) {
        return nullptr;
    }
    return resources->LoadSprite(GetSpriteNameByType(key, DeviceLanguage()));
}

std::string LocalizationLanguage::GetSpriteNameByType(const std::string& name,
                                                      EAppLanguage language) {
    return language == EAppLanguage::Chinese ? name + "_CN" : name;
}

}  // namespace qipan
