// Text: a string drawn in its RectTransform with a font, size, colour,
// alignment and line spacing. Font() is the family name the renderer looks
// up (empty = its default); SetFontAsset() takes a descriptor from the asset
// store (shared) and uses its family.
// Ownership: a component of its object; others hold WeakRefs.
#pragma once

#include <memory>
#include <string>

#include "platform/graphics/FontAsset.h"
#include "platform/ui/Graphic.h"

namespace qipan::platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Cloneable<Text, Graphic> {
public:
    Text() { SetColor(Color::Black()); }
    Text(const Text&) = default;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& Font() const { return family_; }
    void SetFont(std::string family) { family_ = std::move(family); }
    const std::shared_ptr<const FontAsset>& GetFontAsset() const { return font_; }
    void SetFontAsset(std::shared_ptr<const FontAsset> font) {
        family_ = font != nullptr ? font->family : std::string();
        font_ = std::move(font);
    }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    FontStyle Style() const { return style_; }
    void SetStyle(FontStyle style) { style_ = style; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    // Rich-text tags such as <color=#ff0000> are interpreted by the renderer.
    bool RichText() const { return richText_; }
    void SetRichText(bool value) { richText_ = value; }

private:
    std::string text_;
    std::string family_;
    std::shared_ptr<const FontAsset> font_;
    int fontSize_ = 28;
    FontStyle style_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0F;
    bool richText_ = true;
};

}  // namespace qipan::platform
