/*
 * Builds round buttons from a table of name, disc colour and symbol. Icons() makes the table, and
 * AddTo turns each row into a 128 x 128 spec whose painter draws the shadow, the disc and then the
 * symbol twice, once dark and once white. A symbol draws around (0, 0) with y growing downwards,
 * while the caller sets scale and colour. So a symbol must not choose a colour itself; line width,
 * caps and shifts are its own to set, since the caller restores the context after each pass.
 */
#include "IconArt.h"

#include <cmath>
#include <numbers>

#include "Palette.h"
#include "Shapes.h"

namespace qipan::art {

namespace {

constexpr double kPi = std::numbers::pi;

// Symbols are drawn in a box of side 1 centred on the origin.
using Symbol = std::function<void(cairo_t*)>;

void Arrowhead(cairo_t* cr, double x, double y, double angle, double size) {
    cairo_move_to(cr, x + std::cos(angle) * size, y + std::sin(angle) * size);
    cairo_line_to(cr, x + std::cos(angle + 2.3) * size * 0.8,
                  y + std::sin(angle + 2.3) * size * 0.8);
    cairo_line_to(cr, x + std::cos(angle - 2.3) * size * 0.8,
                  y + std::sin(angle - 2.3) * size * 0.8);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Ends at x = 0, which leaves the right half free for the waves or the cross of the two sound
// icons.
void Speaker(cairo_t* cr) {
    cairo_move_to(cr, -0.36, -0.12);
    cairo_line_to(cr, -0.2, -0.12);
    cairo_line_to(cr, 0.0, -0.3);
    cairo_line_to(cr, 0.0, 0.3);
    cairo_line_to(cr, -0.2, 0.12);
    cairo_line_to(cr, -0.36, 0.12);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Lock(cairo_t* cr) {
    Shapes::RoundedRect(cr, -0.26, -0.04, 0.52, 0.38, 0.07);
    cairo_fill(cr);
    cairo_set_line_width(cr, 0.09);
    // From pi to 2 pi the arc passes over the top, as angles turn clockwise on the screen. The
    // legs end at -0.02, just below the body's top at -0.04, so no gap shows.
    cairo_arc(cr, 0, -0.08, 0.17, kPi, 2 * kPi);
    cairo_line_to(cr, 0.17, -0.02);
    cairo_move_to(cr, -0.17, -0.02);
    cairo_line_to(cr, -0.17, -0.08);
    cairo_stroke(cr);
}

struct Icon {
    const char* name;
    Rgba colour;
    Symbol symbol;
};

std::vector<Icon> Icons() {
    const Rgba gold = palette::kOrange;
    const Rgba blue = palette::kBlue;
    const Rgba green = palette::kGreen;
    const Rgba red = Rgba::Hex(0xD8493A);
    const Rgba brown = Rgba::Hex(0x9B6A3C);
    return {
        {"icon_shezhi", brown,
         [](cairo_t* cr) {
             for (int i = 0; i < 8; ++i) {
                 cairo_save(cr);
                 cairo_rotate(cr, i * kPi / 4);
                 // Each tooth reaches from 0.16 to 0.36 above the centre before it is turned, so
                 // its foot lies inside the disc of radius 0.25 and the parts join up.
                 Shapes::RoundedRect(cr, -0.075, -0.36, 0.15, 0.2, 0.03);
                 cairo_fill(cr);
                 cairo_restore(cr);
             }
             Shapes::Circle(cr, 0, 0, 0.25);
             // Going backwards round the hole cancels the disc's winding under the default fill
             // rule, so the middle stays open. The new sub-path avoids a line from the disc to the
             // arc's start.
             cairo_new_sub_path(cr);
             cairo_arc_negative(cr, 0, 0, 0.1, 2 * kPi, 0);
             cairo_fill(cr);
         }},
        {"icon_shengyin_kai", blue,
         [](cairo_t* cr) {
             cairo_translate(cr, -0.05, 0);
             Speaker(cr);
             cairo_set_line_width(cr, 0.065);
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
             for (double r : {0.16, 0.3}) {
                 // Without this, cairo would join the end of the first wave to the start of the
                 // second.
                 cairo_new_sub_path(cr);
                 cairo_arc(cr, 0.02, 0, r, -0.8, 0.8);
             }
             cairo_stroke(cr);
         }},
        {"icon_shengyin_guan", palette::kGrey,
         [](cairo_t* cr) {
             cairo_translate(cr, -0.07, 0);
             Speaker(cr);
             cairo_set_line_width(cr, 0.07);
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
             cairo_move_to(cr, 0.12, -0.12);
             cairo_line_to(cr, 0.34, 0.12);
             cairo_move_to(cr, 0.34, -0.12);
             cairo_line_to(cr, 0.12, 0.12);
             cairo_stroke(cr);
         }},
        {"icon_fenxiang", green,
         [](cairo_t* cr) {
             const double p[3][2] = {{0.2, -0.22}, {-0.2, 0.0}, {0.2, 0.22}};
             cairo_set_line_width(cr, 0.06);
             cairo_move_to(cr, p[0][0], p[0][1]);
             cairo_line_to(cr, p[1][0], p[1][1]);
             cairo_line_to(cr, p[2][0], p[2][1]);
             cairo_stroke(cr);
             for (const auto& q : p) {
                 Shapes::Circle(cr, q[0], q[1], 0.1);
                 cairo_fill(cr);
             }
         }},
        {"icon_guanbi", red,
         [](cairo_t* cr) {
             cairo_set_line_width(cr, 0.1);
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
             cairo_move_to(cr, -0.2, -0.2);
             cairo_line_to(cr, 0.2, 0.2);
             cairo_move_to(cr, 0.2, -0.2);
             cairo_line_to(cr, -0.2, 0.2);
             cairo_stroke(cr);
         }},
        {"icon_pingfen", gold,
         [](cairo_t* cr) {
             Shapes::Star(cr, 0, 0.02, 0.34, 0.15, 5);
             cairo_fill(cr);
         }},
        {"icon_gengduo", brown,
         [](cairo_t* cr) {
             for (double x : {-0.22, 0.0, 0.22}) {
                 Shapes::Circle(cr, x, 0, 0.075);
                 cairo_fill(cr);
             }
         }},
        {"icon_huiqi", blue,
         [](cairo_t* cr) {
             cairo_set_line_width(cr, 0.09);
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
             // The arc starts at about (-0.20, 0.02), where the arrowhead is placed, so a change
             // to its centre, radius or first angle has to move the arrowhead as well.
             cairo_arc(cr, 0.02, 0.05, 0.22, -kPi * 0.95, kPi * 0.45);
             cairo_stroke(cr);
             Arrowhead(cr, -0.2, 0.02, -kPi / 2 - 0.2, 0.16);
         }},
        {"icon_tishi", gold,
         [](cairo_t* cr) {
             Shapes::Circle(cr, 0, -0.08, 0.21);
             cairo_fill(cr);
             cairo_move_to(cr, -0.12, 0.05);
             cairo_line_to(cr, 0.12, 0.05);
             cairo_line_to(cr, 0.09, 0.18);
             cairo_line_to(cr, -0.09, 0.18);
             cairo_close_path(cr);
             cairo_fill(cr);
             Shapes::RoundedRect(cr, -0.09, 0.21, 0.18, 0.055, 0.02);
             Shapes::RoundedRect(cr, -0.07, 0.28, 0.14, 0.05, 0.02);
             cairo_fill(cr);
         }},
        {"icon_chongkai", green,
         [](cairo_t* cr) {
             cairo_set_line_width(cr, 0.09);
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
             // Sweeps 1.8 pi and so leaves a gap of 36 degrees near the top; the arrowhead's place
             // is worked out from the same radius and start angle.
             cairo_arc(cr, 0, 0, 0.24, -kPi * 0.35, kPi * 1.45);
             cairo_stroke(cr);
             Arrowhead(cr, 0.24 * std::cos(-kPi * 0.35), 0.24 * std::sin(-kPi * 0.35) + 0.01,
                       kPi * 0.15 - kPi / 2, 0.16);
         }},
        {"icon_tiaoguo", blue,
         [](cairo_t* cr) {
             for (double x : {-0.25, -0.02}) {
                 cairo_move_to(cr, x, -0.22);
                 cairo_line_to(cr, x + 0.22, 0);
                 cairo_line_to(cr, x, 0.22);
                 cairo_close_path(cr);
             }
             cairo_fill(cr);
             Shapes::RoundedRect(cr, 0.22, -0.22, 0.07, 0.44, 0.02);
             cairo_fill(cr);
         }},
        {"icon_guize", brown,
         [](cairo_t* cr) {
             for (int side : {-1, 1}) {
                 // Multiplying by `side` mirrors the page about the spine at x = 0, where the two
                 // halves meet without overlapping.
                 cairo_move_to(cr, 0, -0.2);
                 cairo_curve_to(cr, side * 0.1, -0.27, side * 0.25, -0.27, side * 0.33, -0.22);
                 cairo_line_to(cr, side * 0.33, 0.24);
                 cairo_curve_to(cr, side * 0.25, 0.19, side * 0.1, 0.19, 0, 0.26);
                 cairo_close_path(cr);
                 cairo_fill(cr);
             }
         }},
        {"icon_jilu", gold,
         [](cairo_t* cr) {
             cairo_move_to(cr, -0.22, -0.26);
             cairo_line_to(cr, 0.22, -0.26);
             cairo_curve_to(cr, 0.22, 0.02, 0.1, 0.1, 0, 0.1);
             cairo_curve_to(cr, -0.1, 0.1, -0.22, 0.02, -0.22, -0.26);
             cairo_fill(cr);
             cairo_set_line_width(cr, 0.05);
             // Angles from pi / 2 to 3 pi / 2 pass through the left side; the right handle needs
             // the negative arc to go from bottom to top through the right side instead.
             cairo_arc(cr, -0.22, -0.14, 0.09, kPi / 2, 3 * kPi / 2);
             cairo_stroke(cr);
             cairo_arc_negative(cr, 0.22, -0.14, 0.09, kPi / 2, -kPi / 2);
             cairo_stroke(cr);
             cairo_rectangle(cr, -0.04, 0.1, 0.08, 0.1);
             Shapes::RoundedRect(cr, -0.16, 0.2, 0.32, 0.08, 0.02);
             cairo_fill(cr);
         }},
        {"icon_fanhui", brown,
         [](cairo_t* cr) {
             cairo_set_line_width(cr, 0.1);
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
             cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
             cairo_move_to(cr, 0.06, -0.22);
             cairo_line_to(cr, -0.16, 0);
             cairo_line_to(cr, 0.06, 0.22);
             // The shaft starts 0.02 behind the tip so that its round cap stays within the rounded
             // corner.
             cairo_move_to(cr, -0.14, 0);
             cairo_line_to(cr, 0.24, 0);
             cairo_stroke(cr);
         }},
        {"icon_zhuye", brown,
         [](cairo_t* cr) {
             // One outline goes round the roof, walls and door, so the doorway is simply not
             // filled and shows the disc behind.
             cairo_move_to(cr, 0, -0.3);
             cairo_line_to(cr, 0.32, -0.02);
             cairo_line_to(cr, 0.22, -0.02);
             cairo_line_to(cr, 0.22, 0.26);
             cairo_line_to(cr, 0.06, 0.26);
             cairo_line_to(cr, 0.06, 0.08);
             cairo_line_to(cr, -0.06, 0.08);
             cairo_line_to(cr, -0.06, 0.26);
             cairo_line_to(cr, -0.22, 0.26);
             cairo_line_to(cr, -0.22, -0.02);
             cairo_line_to(cr, -0.32, -0.02);
             cairo_close_path(cr);
             cairo_fill(cr);
         }},
        {"icon_zuo", gold,
         [](cairo_t* cr) {
             cairo_set_line_width(cr, 0.12);
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
             cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
             cairo_move_to(cr, 0.08, -0.22);
             cairo_line_to(cr, -0.12, 0);
             cairo_line_to(cr, 0.08, 0.22);
             cairo_stroke(cr);
         }},
        {"icon_you", gold,
         [](cairo_t* cr) {
             cairo_set_line_width(cr, 0.12);
             cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
             cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
             // The points of the left arrow with their x negated; keep the two in step.
             cairo_move_to(cr, -0.08, -0.22);
             cairo_line_to(cr, 0.12, 0);
             cairo_line_to(cr, -0.08, 0.22);
             cairo_stroke(cr);
         }},
        {"icon_suo", palette::kGrey, Lock},
    };
}

}  // namespace

void IconArt::AddTo(Catalog& catalog) {
    for (const Icon& icon : Icons()) {
        SpriteSpec s;
        s.name = icon.name;
        s.width = 128;
        s.height = 128;
        s.sets = {"Common"};
        // Copies for the painter, which runs after the table is gone; a captured reference to
        // `icon` would dangle.
        const Rgba colour = icon.colour;
        const Symbol symbol = icon.symbol;
        s.paint = [colour, symbol](cairo_t* cr, double w, double h) {
            const double cx = w / 2;
            // At 128 x 128 the face is centred at y = 61 with a radius of 55, and the copy 5 lower
            // ends at about 121, which leaves 7 pixels below for the shadow.
            const double cy = h / 2 - 3;
            const double r = w * 0.43;
            Shapes::SoftShadow(
                cr, [&](cairo_t* c) { Shapes::Circle(c, cx, cy + 5, r); }, 5.0, 0, 0,
                Rgba::Hex(0x2A1808, 0.5));
            Shapes::Circle(cr, cx, cy + 5, r);
            colour.Scaled(0.68).Use(cr);
            cairo_fill(cr);
            Shapes::Circle(cr, cx, cy, r);
            Shapes::FillVertical(cr, cy - r, cy + r, colour.Scaled(1.2), colour.Scaled(0.92));
            // The ring lies 1.25 to 3.75 pixels inside the edge, and its gradient fades to nothing
            // at 0.4 of the height, so just the upper part shines.
            Shapes::Circle(cr, cx, cy, r - 2.5);
            cairo_pattern_t* gloss = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
            cairo_pattern_add_color_stop_rgba(gloss, 0.0, 1, 1, 1, 0.6);
            cairo_pattern_add_color_stop_rgba(gloss, 0.4, 1, 1, 1, 0.0);
            cairo_set_source(cr, gloss);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            cairo_pattern_destroy(gloss);
            // The symbol: a soft dark copy under a white one.
            for (int pass = 0; pass < 2; ++pass) {
                cairo_save(cr);
                cairo_translate(cr, cx, cy + (pass == 0 ? 2.5 : 0.0));
                // One symbol unit becomes 55.04 * 1.45, about 80 pixels, line widths included: 0.1
                // gives an 8 pixel stroke. The shift comes before the scaling, so its 2.5 is in
                // picture pixels.
                cairo_scale(cr, r * 1.45, r * 1.45);
                if (pass == 0) {
                    colour.Scaled(0.5).WithAlpha(0.6).Use(cr);
                } else {
                    cairo_set_source_rgb(cr, 1, 1, 1);
                }
                symbol(cr);
                cairo_restore(cr);
            }
        };
        catalog.Add(std::move(s));
    }
}

}  // namespace qipan::art
