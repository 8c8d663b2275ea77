/*
 * Builds the interface's reusable pictures from layered cairo shapes and adds them to the catalog
 * as specs. PaintButton and PaintPanel fill the rectangle they are given; AddTo wraps them in
 * lambdas that inset it, which leaves a transparent margin for the soft shadow. Each lambda
 * captures what it needs by value, so it can run after AddTo has returned. The stretchable
 * pictures carry a slice border, the page dots none.
 */
#include "UiArt.h"

#include "Palette.h"
#include "Shapes.h"

namespace qipan::art {

void UiArt::PaintButton(cairo_t* cr, double x, double y, double w, double h, double radius,
                        const Rgba& base) {
    // The lip is the strip of the darker body left visible below the face. For the 92 pixel high
    // button that AddTo draws it is about 7.4 pixels.
    const double lip = h * 0.08;
    // Shadow and the darker lip below the face make it stand up.
    Shapes::SoftShadow(
        cr, [&](cairo_t* c) { Shapes::RoundedRect(c, x + 2, y + 4, w - 4, h - 4, radius); }, 4.0,
        0.0, 2.0, Rgba::Hex(0x3A2410, 0.45));
    Shapes::RoundedRect(cr, x, y + lip, w, h - lip, radius);
    base.Scaled(0.72).Use(cr);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, x, y, w, h - lip, radius);
    Shapes::FillVertical(cr, y, y + h - lip, base.Scaled(1.18), base.Scaled(0.94));
    // A gloss line along the top edge.
    Shapes::RoundedRect(cr, x + 2.5, y + 2.5, w - 5, h - lip - 5, radius - 2.5);
    // The gradient fades out at 35% of the face height, so although the whole outline is stroked,
    // only its upper part shows.
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, y, 0, y + h - lip);
    cairo_pattern_add_color_stop_rgba(gloss, 0.0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(gloss, 0.35, 1, 1, 1, 0.0);
    cairo_set_source(cr, gloss);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    cairo_pattern_destroy(gloss);
}

// The radius must be larger than 8, because the inner line is drawn with radius - 8. The sheet
// stops 4 pixels above the bottom of the rectangle, which leaves the shadow visible there.
void UiArt::PaintPanel(cairo_t* cr, double x, double y, double w, double h, double radius) {
    Shapes::SoftShadow(
        cr, [&](cairo_t* c) { Shapes::RoundedRect(c, x + 4, y + 6, w - 8, h - 8, radius); }, 9.0,
        0.0, 4.0, Rgba::Hex(0x2A1808, 0.45));
    Shapes::RoundedRect(cr, x, y, w, h - 4, radius);
    Shapes::FillVertical(cr, y, y + h, palette::kPaper,
                         palette::kPaper.Mix(palette::kPaperEdge, 0.5));
    // Half the 3 pixel line width is taken off each side, so the stroke ends exactly at the
    // sheet's edge.
    Shapes::RoundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 7, radius - 1.5);
    palette::kPaperEdge.Use(cr);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    Shapes::RoundedRect(cr, x + 10, y + 10, w - 20, h - 24, radius - 8);
    palette::kPaperEdge.WithAlpha(0.6).Use(cr);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

void UiArt::AddTo(Catalog& catalog) {
    struct ButtonColour {
        const char* name;
        Rgba base;
    };
    for (const ButtonColour& b :
         {ButtonColour{"anniu_huang", palette::kGold},
          ButtonColour{"anniu_cheng", palette::kOrange}, ButtonColour{"anniu_lv", palette::kGreen},
          ButtonColour{"anniu_lan", palette::kBlue},
          ButtonColour{"anniu_hong", palette::kRed.Scaled(1.15)},
          ButtonColour{"anniu_hui", palette::kGrey}}) {
        SpriteSpec s;
        s.name = b.name;
        s.width = 160;
        s.height = 104;
        // The order is left, bottom, right, top. The left 44 covers the 6 pixel margin plus the 36
        // pixel corner, and the top 40 is exactly 4 + 36, so stretching leaves those curves alone.
        s.border = {44, 48, 44, 40};
        s.sets = {"Common"};
        // `b` refers to a temporary list that ends with the loop, so the lambda needs its own
        // colour.
        const Rgba base = b.base;
        s.paint = [base](cairo_t* cr, double w, double h) {
            PaintButton(cr, 6, 4, w - 12, h - 12, 36, base);
        };
        catalog.Add(s);
    }
    SpriteSpec panel;
    panel.name = "tu_mianban";
    panel.width = 192;
    panel.height = 192;
    panel.border = {64, 64, 64, 64};
    panel.sets = {"Common"};
    panel.paint = [](cairo_t* cr, double w, double h) {
        PaintPanel(cr, 14, 10, w - 28, h - 24, 36);
    };
    catalog.Add(panel);

    // Plain fills for tinted images: white, and a dark see-through veil.
    SpriteSpec white;
    white.name = "tu_baidi";
    white.width = 16;
    white.height = 16;
    white.border = {4, 4, 4, 4};
    white.sets = {"Common"};
    white.paint = [](cairo_t* cr, double, double) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    };
    catalog.Add(white);
    SpriteSpec veil;
    veil.name = "tu_zhezhao";
    veil.width = 16;
    veil.height = 16;
    veil.border = {4, 4, 4, 4};
    veil.sets = {"Common"};
    veil.paint = [](cairo_t* cr, double, double) {
        cairo_set_source_rgba(cr, 0.06, 0.04, 0.02, 0.6);
        cairo_paint(cr);
    };
    catalog.Add(veil);

    // Page dots of a paged view: the current page a red dot with a light
    // ring, the others a quiet grey dot.
    for (const bool on : {true, false}) {
        SpriteSpec dot;
        dot.name = on ? "tu_yema" : "tu_yema_hui";
        dot.width = 48;
        dot.height = 48;
        dot.sets = {"Common"};
        dot.paint = [on](cairo_t* cr, double w, double h) {
            // In the 48 pixel picture the radii are 19.2 and 14.4. The current dot's 4 pixel ring
            // reaches 21.2, still inside the 24 available.
            const double r = on ? w * 0.40 : w * 0.30;
            Shapes::Circle(cr, w / 2, h / 2, r);
            const Rgba fill = on ? palette::kRed : palette::kGrey.WithAlpha(0.75);
            cairo_set_source_rgba(cr, fill.r, fill.g, fill.b, fill.a);
            // Keeping the path lets the ring below follow the same circle, painted over the fill's
            // edge.
            cairo_fill_preserve(cr);
            const Rgba ring = on ? palette::kPaper : palette::kPaperEdge;
            cairo_set_source_rgba(cr, ring.r, ring.g, ring.b, ring.a);
            cairo_set_line_width(cr, on ? 4.0 : 2.0);
            cairo_stroke(cr);
        };
        catalog.Add(dot);
    }
}

}  // namespace qipan::art
