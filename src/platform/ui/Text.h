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
    // Rich-text tags <color=#ff0000>, <b>, <i>, <size=30> are interpreted
    // by the renderer (never drawn).
    bool RichText() const { return richText_; }
    void SetRichText(bool value) { richText_ = value; }
    // Wrap lines at the rectangle's width (otherwise they run past it).
    bool Wrap() const { return wrap_; }
    void SetWrap(bool value) { wrap_ = value; }
    // Best fit: the renderer draws at the largest size in min..max at which
    // the text fits its rectangle.
    bool BestFit() const { return bestFit_; }
    void SetBestFit(bool value) { bestFit_ = value; }
    int BestFitMinSize() const { return minSize_; }
    int BestFitMaxSize() const { return maxSize_; }
    void SetBestFitRange(int minSize, int maxSize) {
        minSize_ = minSize < 1 ? 1 : minSize;
        maxSize_ = maxSize < minSize_ ? minSize_ : maxSize;
    }
    // Characters shown (code points, tags not counted); the fractional part
    // fades the next one in. Negative shows all (effects set it).
    float Reveal() const { return reveal_; }
    void SetReveal(float characters) { reveal_ = characters; }
    // A text cursor before this character; negative for none (input fields).
    int Caret() const { return caret_; }
    void SetCaret(int index) { caret_ = index; }
    // Code points of the text without rich-text tags.
    int VisibleLength() const;

private:
    std::string text_;
    std::string family_;
    std::shared_ptr<const FontAsset> font_;
    int fontSize_ = 28;
    FontStyle style_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0F;
    bool richText_ = true;
    bool wrap_ = true;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    float reveal_ = -1.0F;
    int caret_ = -1;
};

}  // namespace qipan::platform
