// What one frame draws, in order, in canvas coordinates: the scene walker
// fills it from the object tree and a back end executes it. Holds no SDL
// types, so the walk (order, colours, alpha) is testable without a display.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qipan::platform {

struct DrawColor {
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;
    bool operator==(const DrawColor&) const = default;
};

// Encoded PNG bytes of a sprite's texture. The back end decodes each buffer
// once and keeps the texture while the buffer lives.
enum class DrawImageMode { Simple, Tiled, FillHorizontal, FillVertical, FillRadial };

struct DrawImage {
    std::shared_ptr<const std::vector<std::uint8_t>> png;
    int width = 0;  // pixel size of the whole texture
    int height = 0;
    // The part of the texture used (pixels, origin top-left); all when w == 0.
    int srcX = 0;
    int srcY = 0;
    int srcW = 0;
    int srcH = 0;
    // Nine-slice borders in texture pixels (left, bottom, right, top); all
    // zero draws the image stretched.
    int borderLeft = 0;
    int borderBottom = 0;
    int borderRight = 0;
    int borderTop = 0;
    // How the sprite fills the rectangle: stretched (or nine-sliced with the
    // borders above), repeated at its size, or a share of it shown.
    DrawImageMode mode = DrawImageMode::Simple;
    float fillAmount = 1.0F;  // 0..1, the share a Fill mode shows
    // Fill modes: where the shown share starts. Horizontal 0 left, 1 right;
    // vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;  // radial fills
    // Texture pixels per canvas unit, for slice borders and tiles.
    float pixelsPerUnit = 1.0F;
    bool operator==(const DrawImage&) const = default;
};

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

struct DrawText {
    std::string text;    // UTF-8
    std::string family;  // font family name, e.g. "LXGW WenKai"
    // A font file to use first (absolute, or relative to the assets folder);
    // the family is the fallback when it is missing.
    std::string file;
    int size = 32;  // font size in canvas units
    bool bold = false;
    bool italic = false;
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    bool wrap = true;  // wrap at the rectangle's width
    // Tags <color=#rrggbb[aa]>, <b>, <i>, <size=N> are interpreted (and
    // never drawn); otherwise the text is drawn as it is.
    bool rich = false;
    float lineSpacing = 1.0F;  // times the font's line height
    // Best fit: the largest size in minSize..maxSize (canvas units) at
    // which the text fits the rectangle; `size` is the size tags refer to.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    // Characters shown (code points, tags not counted): the whole part is
    // drawn, the next character at the fractional part of the alpha.
    // Negative shows everything.
    float reveal = -1.0F;
    // A text cursor before this character (code points); negative: none.
    int caret = -1;
    bool operator==(const DrawText&) const = default;
};

enum class DrawKind { Fill, Image, Text };

struct DrawItem {
    DrawKind kind = DrawKind::Fill;
    // Rectangle in canvas units before rotation: lower-left corner and size,
    // y up.
    float x = 0.0F;
    float y = 0.0F;
    float w = 0.0F;
    float h = 0.0F;
    // Rotation about the rectangle's centre, degrees counter-clockwise, and
    // a mirror image (a negative scale on one axis).
    float angle = 0.0F;
    bool mirrored = false;
    // Tint; alpha already multiplied by the enclosing alpha groups.
    DrawColor color;
    // A vertical gradient multiplied into the tint, top to bottom.
    bool gradient = false;
    DrawColor gradientTop;
    DrawColor gradientBottom;
    // Clip rectangle (canvas units, lower-left corner, y up) from masks.
    bool clip = false;
    float clipX = 0.0F;
    float clipY = 0.0F;
    float clipW = 0.0F;
    float clipH = 0.0F;
    DrawImage image;  // for Image
    DrawText text;    // for Text
    bool operator==(const DrawItem&) const = default;
};

struct DrawList {
    DrawColor background{0.0F, 0.0F, 0.0F, 1.0F};
    std::vector<DrawItem> items;
    bool operator==(const DrawList&) const = default;
};

}  // namespace qipan::platform
