// TextPainter: text set with Pango in a named face (LXGW WenKai by default),
// placed by the centre of its ink, filled or added to the path for carving
// and outlines. Hinting is off so the output depends only on the font file.
#pragma once

#include <cairo.h>

#include <string>

#include "Rgba.h"

namespace qipan::art {

struct TextStyle {
    std::string family = "LXGW WenKai";
    bool bold = false;
    double size = 32.0;  // pixels per em
    Rgba color = Rgba::Hex(0x000000);
    double letterSpacing = 0.0;  // extra pixels between characters
};

struct TextBox {
    double width = 0.0;
    double height = 0.0;
};

class TextPainter {
public:
    // The ink size of `text` in `style`.
    static TextBox Measure(const std::string& text, const TextStyle& style);
    // Adds the outline of `text` to the current path, its ink centred on (cx, cy).
    static void AddPath(cairo_t* cr, const std::string& text, double cx, double cy,
                        const TextStyle& style);
    // Fills `text` in the style's colour, ink centred on (cx, cy).
    static void Draw(cairo_t* cr, const std::string& text, double cx, double cy,
                     const TextStyle& style);
    // The largest size <= style.size at which `text` fits maxWidth.
    static double FitSize(const std::string& text, const TextStyle& style, double maxWidth);
};

}  // namespace qipan::art
