// LabelArt: pictures with words drawn into them, each in an English form
// (the plain name) and a Chinese one (name + "_CN"): text buttons, screen
// titles on ribbons, and the game titles of the menus.
#pragma once

#include <string>

#include "Catalog.h"
#include "Rgba.h"

namespace qipan::art {

class LabelArt {
public:
    static void AddTo(Catalog& catalog);
    // Adds `name` (English) and `name`_CN (Chinese), painted by `paint`
    // with the text of the language.
    static void AddPair(Catalog& catalog, const std::string& name, int width, int height,
                        const std::vector<std::string>& sets, const std::string& english,
                        const std::string& chinese,
                        const std::function<void(cairo_t*, double, double, const std::string&,
                                                 bool chinese)>& paint);
    // White words with a dark soft outline, fitted into maxWidth.
    static void Caption(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                        double maxWidth, const Rgba& fill, const Rgba& outline);
};

}  // namespace qipan::art
