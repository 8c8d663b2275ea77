// UiArt: the interface's base pictures in the "Common" set: nine-slice
// buttons in the theme's colours, panels, bars and plain fills.
#pragma once

#include "Catalog.h"
#include "Rgba.h"

namespace qipan::art {

class UiArt {
public:
    static void AddTo(Catalog& catalog);
    // A raised, rounded button face filling (x, y, w, h), `base` its colour.
    static void PaintButton(cairo_t* cr, double x, double y, double w, double h, double radius,
                            const Rgba& base);
    // A cream paper panel with a soft shadow, filling (x, y, w, h).
    static void PaintPanel(cairo_t* cr, double x, double y, double w, double h, double radius);
};

}  // namespace qipan::art
