/*
 * Paints stretchable cards from back to front: a soft shadow or glow, then the body or the lines
 * over it. Shapes are inset from the picture's edges to leave room for the blur. The turn frame
 * uses the same insets, radius and slice borders as the player card, so that it fits over one
 * stretched to the same size; change them together.
 */
#include "CardArt.h"

#include "Palette.h"
#include "Shapes.h"

namespace qipan::art {

namespace {

// A dark, slightly see-through rounded card with a soft shadow and a thin
// light rim, for texts floating over the board.
void PaintToast(cairo_t* cr, double w, double h) {
    const double x = 12;
    const double y = 8;
    const double cw = w - 24;
    const double ch = h - 24;
    const double r = 40;
    // The shadow's shape is 2 pixels narrower on either side and ends 2 pixels below the card, so
    // it shows mostly underneath; it must come first, because the card is painted over it.
    Shapes::SoftShadow(
        cr, [&](cairo_t* c) { Shapes::RoundedRect(c, x + 2, y + 6, cw - 4, ch - 4, r); }, 8.0, 0.0,
        4.0, Rgba::Hex(0x140C06, 0.5));
    Shapes::RoundedRect(cr, x, y, cw, ch, r);
    Shapes::FillVertical(cr, y, y + ch, Rgba::Hex(0x3A2C20, 0.94), Rgba::Hex(0x241A12, 0.94));
    Shapes::RoundedRect(cr, x + 1.5, y + 1.5, cw - 3, ch - 3, r - 1.5);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, y, 0, y + ch);
    cairo_pattern_add_color_stop_rgba(rim, 0.0, 1, 0.93, 0.8, 0.35);
    cairo_pattern_add_color_stop_rgba(rim, 1.0, 1, 0.93, 0.8, 0.08);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
}

// A light paper card with a fine edge and a faint shadow.
void PaintPlayerCard(cairo_t* cr, double w, double h) {
    const double x = 10;
    const double y = 8;
    const double cw = w - 20;
    const double ch = h - 22;
    const double r = 34;
    Shapes::SoftShadow(
        cr, [&](cairo_t* c) { Shapes::RoundedRect(c, x + 2, y + 4, cw - 4, ch - 2, r); }, 6.0, 0.0,
        3.0, Rgba::Hex(0x3A2410, 0.28));
    Shapes::RoundedRect(cr, x, y, cw, ch, r);
    Shapes::FillVertical(cr, y, y + ch, palette::kPaper,
                         palette::kPaper.Mix(palette::kPaperEdge, 0.35));
    Shapes::RoundedRect(cr, x + 1, y + 1, cw - 2, ch - 2, r - 1);
    palette::kPaperEdge.Use(cr);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

// The frame around the card of the side to move: a warm glow and a gold
// line with a light inner edge; the middle stays clear.
void PaintTurnFrame(cairo_t* cr, double w, double h) {
    const double x = 10;
    const double y = 8;
    const double cw = w - 20;
    const double ch = h - 22;
    const double r = 34;
    Shapes::SoftShadow(
        cr,
        [&](cairo_t* c) {
            // Two nested outlines under the even-odd rule leave a ring 8 pixels wide; if the
            // inside were filled too, the glow would cover the card.
            Shapes::RoundedRect(c, x - 2, y - 2, cw + 4, ch + 4, r + 2);
            Shapes::RoundedRect(c, x + 6, y + 6, cw - 12, ch - 12, r - 6);
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        },
        7.0, 0.0, 0.0, Rgba::Hex(0xF2B33D, 0.85));
    // The gold stroke runs from 0.5 pixels outside the card's edge to 4.5 inside, and the light
    // one from 5 to 7 inside.
    Shapes::RoundedRect(cr, x + 2, y + 2, cw - 4, ch - 4, r - 2);
    Rgba::Hex(0xD9952A).Use(cr);
    cairo_set_line_width(cr, 5.0);
    cairo_stroke(cr);
    Shapes::RoundedRect(cr, x + 6, y + 6, cw - 12, ch - 12, r - 6);
    Rgba::Hex(0xFFF4D6, 0.9).Use(cr);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

}  // namespace

void CardArt::AddTo(Catalog& catalog) {
    SpriteSpec toast;
    toast.name = "tu_tishikuang";
    toast.width = 160;
    toast.height = 128;
    // The borders must reach past the rounded corners, or stretching would bend them: here the
    // corners end 12 + 40 = 52 pixels from the sides, 48 from the top and 56 from the bottom.
    toast.border = {56, 60, 56, 52};
    toast.sets = {"Common"};
    toast.paint = [](cairo_t* cr, double w, double h) { PaintToast(cr, w, h); };
    catalog.Add(toast);

    SpriteSpec card;
    card.name = "tu_wanjia_ka";
    card.width = 160;
    card.height = 128;
    card.border = {50, 56, 50, 48};
    card.sets = {"Common"};
    card.paint = [](cairo_t* cr, double w, double h) { PaintPlayerCard(cr, w, h); };
    catalog.Add(card);

    SpriteSpec frame;
    frame.name = "tu_wanjia_xuanzhong";
    frame.width = 160;
    frame.height = 128;
    frame.border = {50, 56, 50, 48};
    frame.sets = {"Common"};
    frame.paint = [](cairo_t* cr, double w, double h) { PaintTurnFrame(cr, w, h); };
    catalog.Add(frame);
}

}  // namespace qipan::art
