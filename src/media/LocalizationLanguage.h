// LocalizationLanguage: localizes the text or picture on its object, as a
// screen template configures it. When it is created it finds its control
// (by `type`) and runs ChangeLanguage() once: a label whose
// `currentLanguae` already equals the device language is left exactly as
// the template has it; otherwise a text takes the language's font (from
// "Font/<name>") and the string `key` of the string table, and a picture
// takes the sprite "Image/<key>" — "<key>_CN" on a Chinese device — at its
// native size.
//
// The device language comes from PlayerData.CurrentLanguage and the texts
// from the string table (CommonFunction.GetConstString); both can be handed
// in (SetLanguageSource, SetTextSource). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/frame/EAppLanguage.h"
#include "media/LocalizationComType.h"
#include "platform/core/Component.h"
#include "platform/graphics/FontAsset.h"
#include "platform/graphics/Sprite.h"

namespace qipan {

namespace platform {
class Image;
class Text;
}  // namespace platform

class LocalizationLanguage : public platform::Cloneable<LocalizationLanguage> {
public:
    using LanguageSource = std::function<EAppLanguage()>;
    using TextSource = std::function<std::string(std::uint32_t id, EAppLanguage language)>;

    LocalizationLanguage() = default;
    LocalizationLanguage(const LocalizationLanguage& other);

    std::string ChineseFontName = "mljxx";
    std::string EnglishFontName = "showcardgothic";
    std::int32_t ChineseFontSize = 0;
    std::int32_t EnglishFontSize = 0;
    std::string key;
    LocalizationComType type = LocalizationComType::Text;
    EAppLanguage currentLanguae = EAppLanguage::English;

    void SetLanguageSource(LanguageSource source) { language_ = std::move(source); }
    void SetTextSource(TextSource source) { text_ = std::move(source); }

    // Finds the control and localizes it once.
    void Awake() override;

    void ChangeLanguage();
    // The font for `currentLanguae` (texts with a Chinese font name only).
    void LoadFont();
    // The string `key` names for the device language; empty when `key` is
    // not an unsigned decimal number or names no string.
    std::string GetText();
    // The sprite `key` for the device language.
    std::shared_ptr<const platform::Sprite> GetSprite();

    // "<name>_CN" for Chinese, the name unchanged for any other language.
    static std::string GetSpriteNameByType(const std::string& name, EAppLanguage language);

    const std::shared_ptr<const platform::FontAsset>& TextFont() const { return textFont; }

private:
    EAppLanguage DeviceLanguage();
    void FindControl();

    platform::Text* UItext = nullptr;
    platform::Text* text = nullptr;
    platform::Image* image = nullptr;
    std::shared_ptr<const platform::FontAsset> textFont;
    std::int32_t fontSize = 0;

    LanguageSource language_;
    TextSource text_;
};

}  // namespace qipan
