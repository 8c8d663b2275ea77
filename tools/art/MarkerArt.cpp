/*
 * Adds the small markers laid over the boards to the catalog: last move, chosen point, cursor,
 * hints, check and the like. Each marker is a square picture with its own painter, registered
 * through Add under a name and an atlas set; the painters run later, when the picture is rendered.
 * Shared shapes come from Disc, Brackets and Ring. Layers are painted from back to front, often a
 * wide pale or dark stroke below a narrower coloured one, so that the mark stands out on any
 * ground. Positions follow the picture's size but stroke widths are fixed pixels, so resizing a
 * marker means checking its widths too.
 */
#include "MarkerArt.h"

#include <cmath>
#include <numbers>

#include "Palette.h"
#include "Shapes.h"

namespace qipan::art {

namespace {

constexpr double kPi = std::numbers::pi;

// Registers one square picture: `size` serves as both width and height. The name must not be in
// the catalog yet.
void Add(Catalog& catalog, const char* name, int size, const std::vector<std::string>& sets,
         std::function<void(cairo_t*, double, double)> paint) {
    SpriteSpec s;
    s.name = name;
    s.width = size;
    s.height = size;
    s.sets = sets;
    s.paint = std::move(paint);
    catalog.Add(std::move(s));
}

// A glossy disc (for the confirm and error buttons on the board).
void Disc(cairo_t* cr, double cx, double cy, double r, const Rgba& base) {
    // The shadow circle is slightly smaller but sits lower, so it shows mainly at the bottom. For
    // r = 40 it reaches 2.4 + 39.2 = 41.6 below the centre, 1.6 past the disc, before the blur.
    Shapes::SoftShadow(
        cr, [&](cairo_t* c) { Shapes::Circle(c, cx, cy + r * 0.06, r * 0.98); }, r * 0.12, 0, 0,
        Rgba::Hex(0x000000, 0.45));
    Shapes::Circle(cr, cx, cy, r);
    // The light starts up and to the left of the centre, which makes the flat circle look domed.
    Shapes::FillRadial(cr, cx - r * 0.3, cy - r * 0.4, cx, cy, r * 1.1, base.Scaled(1.25),
                       base.Scaled(0.8));
    Shapes::Circle(cr, cx, cy, r - 2.0);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
}

// Four corner brackets around a square of half-side h.
void Brackets(cairo_t* cr, double cx, double cy, double h, double arm) {
    for (int sx : {-1, 1}) {
        for (int sy : {-1, 1}) {
            cairo_move_to(cr, cx + sx * h, cy + sy * (h - arm));
            cairo_line_to(cr, cx + sx * h, cy + sy * h);
            cairo_line_to(cr, cx + sx * (h - arm), cy + sy * h);
        }
    }
}

// Strokes a circle of radius r, with a blurred glow of the same colour below it when `glow` is
// above zero. Several markers call it twice with one radius, first wide and glowing, then thin,
// pale and without glow, which puts a bright line along the middle of the ring.
void Ring(cairo_t* cr, double cx, double cy, double r, double width, const Rgba& colour,
          double glow) {
    if (glow > 0.0) {
        Shapes::SoftShadow(
            cr,
            [&](cairo_t* c) {
                cairo_set_line_width(c, width);
                Shapes::Circle(c, cx, cy, r);
                cairo_stroke_preserve(c);
                cairo_new_path(c);
                // The glow's shape is the band the stroke covers, built as two circles: for r =
                // 57.6 and width 8 they have radii 61.6 and 53.6.
                Shapes::Circle(c, cx, cy, r + width / 2.0);
                // Without a new sub-path cairo would join the inner arc to the current point with
                // a straight line.
                cairo_new_sub_path(c);
                // Traced in the negative direction, so that under the winding rule it cancels an
                // outer circle traced the other way and the middle of the ring stays open.
                cairo_arc_negative(c, cx, cy, r - width / 2.0, 2.0 * kPi, 0.0);
            },
            glow, 0, 0, colour.WithAlpha(0.9));
    }
    cairo_set_line_width(cr, width);
    Shapes::Circle(cr, cx, cy, r);
    colour.Use(cr);
    cairo_stroke(cr);
}

}  // namespace

void MarkerArt::AddTo(Catalog& catalog) {
    const std::vector<std::string> gomoku = {"Gomoku"};
    // An atlas set name, not a language flag.
    const std::vector<std::string> cn = {"cnChess"};
    const std::vector<std::string> common = {"Common"};

    // Gomoku's newest stone: a small red dot with a light edge (shows on both colours).
    Add(catalog, "tu_zuihou", 40, gomoku, [](cairo_t* cr, double w, double h) {
        Shapes::Circle(cr, w / 2, h / 2, w * 0.36);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_fill(cr);
        // Radius 11.2 over the white 14.4 in a picture of 40, which leaves an edge 3.2 wide.
        Shapes::Circle(cr, w / 2, h / 2, w * 0.28);
        Shapes::FillRadial(cr, w * 0.42, h * 0.4, w / 2, h / 2, w * 0.3, Rgba::Hex(0xFF5A4A),
                           Rgba::Hex(0xC8231A));
    });
    // Chinese chess: brackets around the moved piece, a ring where it came from.
    Add(catalog, "xq_tu_zuihou", 168, cn, [](cairo_t* cr, double w, double h) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        Shapes::SoftShadow(
            cr,
            [&](cairo_t* c) {
                cairo_set_line_width(c, 9.0);
                Brackets(c, w / 2, h / 2, w * 0.44, w * 0.16);
                cairo_stroke_preserve(c);
                cairo_new_path(c);
                Shapes::RoundedRect(c, 0, 0, 0, 0, 0);
            },
            6.0, 0, 0, Rgba::Hex(0xFFE9A0, 0.0));
        cairo_set_line_width(cr, 7.0);
        // For 168 pixels the brackets lie 73.9 from the centre with arms of 26.9. With half the
        // stroke added they reach 77.4, within the 84 available.
        Brackets(cr, w / 2, h / 2, w * 0.44, w * 0.16);
        Rgba::Hex(0xE05A1E).Use(cr);
        cairo_stroke(cr);
    });
    // The mark left on the starting point: a plain ring of radius 21.8 and a dot of 6.4, both
    // slightly see-through so that the board lines still show.
    Add(catalog, "xq_tu_qidian", 64, cn, [](cairo_t* cr, double w, double h) {
        Ring(cr, w / 2, h / 2, w * 0.34, 5.0, Rgba::Hex(0xE05A1E, 0.9), 0.0);
        Shapes::Circle(cr, w / 2, h / 2, w * 0.1);
        Rgba::Hex(0xE05A1E, 0.9).Use(cr);
        cairo_fill(cr);
    });
    Add(catalog, "xq_tu_kexing", 52, cn, [](cairo_t* cr, double w, double h) {
        Shapes::SoftShadow(
            cr, [&](cairo_t* c) { Shapes::Circle(c, w / 2, h / 2, w * 0.3); }, 5.0, 0, 0,
            Rgba::Hex(0xB8FFB0, 0.8));
        Shapes::Circle(cr, w / 2, h / 2, w * 0.3);
        Shapes::FillRadial(cr, w * 0.42, h * 0.38, w / 2, h / 2, w * 0.32, Rgba::Hex(0x7EE08C),
                           Rgba::Hex(0x2E9A4A));
        // The white rim is centred on the dot's edge, half inside and half outside, reaching 16.9
        // from the centre of a picture that has 26.
        Shapes::Circle(cr, w / 2, h / 2, w * 0.3);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    });
    // A piece the chosen one can take: a green ring round the disc with four
    // short ticks pointing in, the colour of the move dots.
    Add(catalog, "xq_tu_kechi", 128, cn, [](cairo_t* cr, double w, double h) {
        const double r = w * 0.43;
        Ring(cr, w / 2, h / 2, r, 6.0, Rgba::Hex(0x2E9A4A), 5.0);
        Ring(cr, w / 2, h / 2, r, 2.0, Rgba::Hex(0xB8FFB0), 0.0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 4; ++i) {
            // The ticks sit on the diagonals, at 45, 135, 225 and 315 degrees.
            const double a = kPi / 4.0 + i * kPi / 2.0;
            // Each tick starts 4 outside the ring and ends 12 inside it. With r = 55 that is from
            // 59 down to 43, so it crosses the ring and points at the piece.
            cairo_move_to(cr, w / 2 + std::cos(a) * (r + 4.0), h / 2 + std::sin(a) * (r + 4.0));
            cairo_line_to(cr, w / 2 + std::cos(a) * (r - 12.0), h / 2 + std::sin(a) * (r - 12.0));
        }
        cairo_set_line_width(cr, 9.0);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        // Preserving the path lets the green stroke reuse the same four lines; 9 below 6 leaves a
        // white edge of 1.5 on each side.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 6.0);
        Rgba::Hex(0x2E9A4A).Use(cr);
        cairo_stroke(cr);
    });
    // A general in check: a red glowing ring round its disc.
    Add(catalog, "xq_tu_jiangjun", 144, cn, [](cairo_t* cr, double w, double h) {
        // The outer edge lies at 57.6 + 4 = 61.6 of the 72 available, which leaves about 10 pixels
        // for the glow. A larger ring would have its glow cut off at the picture's border.
        Ring(cr, w / 2, h / 2, w * 0.4, 8.0, Rgba::Hex(0xE0281E), 10.0);
        Ring(cr, w / 2, h / 2, w * 0.4, 2.5, Rgba::Hex(0xFFD2C8), 0.0);
    });
    // The chosen point: a square frame with heavy corners.
    Add(catalog, "tu_xuanzhong", 128, common, [](cairo_t* cr, double w, double h) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        Shapes::RoundedRect(cr, w * 0.1, h * 0.1, w * 0.8, h * 0.8, w * 0.1);
        Rgba::Hex(0x2F8FE0, 0.16).Use(cr);
        // The path is kept because the thin outline below strokes the same rectangle.
        cairo_fill_preserve(cr);
        Rgba::Hex(0x2F8FE0, 0.55).Use(cr);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 7.0);
        // A half-side of w * 0.4 matches the frame, which runs from 12.8 to 115.2 around the
        // centre at 64, so the heavy corners lie right on its sides.
        Brackets(cr, w / 2, h / 2, w * 0.4, w * 0.17);
        Rgba::Hex(0x1E78D0).Use(cr);
        cairo_stroke(cr);
    });
    // The keyboard cursor on either board: gold corner brackets with a dark
    // edge, apart from the blue of the chosen point.
    Add(catalog, "tu_jianpan", 128, common, [](cairo_t* cr, double w, double h) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // First a dark pass 12 wide, then a gold one 7 wide, leaving a dark edge of 2.5 on each
        // side. The brackets are added again in each pass because cairo_stroke clears the path.
        // The dark pass reaches 56.3 + 6 = 62.3 of the 64 available, so there is hardly room for a
        // wider stroke.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_set_line_width(cr, pass == 0 ? 12.0 : 7.0);
            Brackets(cr, w / 2, h / 2, w * 0.44, w * 0.2);
            (pass == 0 ? Rgba::Hex(0x4A2A0E, 0.85) : Rgba::Hex(0xF2B33D)).Use(cr);
            cairo_stroke(cr);
        }
    });
    // Forbidden point: a small red cross on an empty point.
    Add(catalog, "tu_jinshou", 64, gomoku, [](cairo_t* cr, double w, double h) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        const double a = w * 0.24;
        // The white pass goes first and shows 3 pixels around the red cross, which keeps it
        // readable on the dark board lines.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, w / 2 - a, h / 2 - a);
            cairo_line_to(cr, w / 2 + a, h / 2 + a);
            cairo_move_to(cr, w / 2 + a, h / 2 - a);
            cairo_line_to(cr, w / 2 - a, h / 2 + a);
            cairo_set_line_width(cr, pass == 0 ? 15.0 : 9.0);
            if (pass == 0) {
                cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
            } else {
                Rgba::Hex(0xD9281E).Use(cr);
            }
            cairo_stroke(cr);
        }
    });
    // Five in a row: a warm glowing ring around the stone.
    Add(catalog, "tu_wulian", 128, gomoku, [](cairo_t* cr, double w, double h) {
        // The outer edge is at 52.5 + 3 = 55.5 of 64, leaving 8.5 pixels for the glow.
        Ring(cr, w / 2, h / 2, w * 0.41, 6.0, Rgba::Hex(0xFFC93C), 7.0);
        Ring(cr, w / 2, h / 2, w * 0.41, 2.0, Rgba::Hex(0xFFF6D0), 0.0);
    });
    Add(catalog, "tu_queding", 96, common, [](cairo_t* cr, double w, double h) {
        Disc(cr, w / 2, h / 2, w * 0.42, palette::kGreen);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // A tick in three points, about (29, 49), (42, 61) and (68, 35) in a picture of 96. It is
        // painted after the disc so that it lies on top.
        cairo_move_to(cr, w * 0.3, h * 0.51);
        cairo_line_to(cr, w * 0.44, h * 0.64);
        cairo_line_to(cr, w * 0.71, h * 0.36);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 9.0);
        cairo_stroke(cr);
    });
    Add(catalog, "tu_cuowu", 96, common, [](cairo_t* cr, double w, double h) {
        Disc(cr, w / 2, h / 2, w * 0.42, Rgba::Hex(0xD8392B));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The arms end 23 pixels from the centre along the diagonal, 27.6 with the round caps,
        // well inside the disc's rim, which begins near 37.
        const double a = w * 0.17;
        cairo_move_to(cr, w / 2 - a, h / 2 - a);
        cairo_line_to(cr, w / 2 + a, h / 2 + a);
        cairo_move_to(cr, w / 2 + a, h / 2 - a);
        cairo_line_to(cr, w / 2 - a, h / 2 + a);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 9.0);
        cairo_stroke(cr);
    });
    // The pointer above the finger: a cross-hair with a clear centre.
    Add(catalog, "tu_shizhi", 128, gomoku, [](cairo_t* cr, double w, double h) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // White at twice the width goes below the red, which gives every line an edge of 2.25 on
        // each side.
        for (int pass = 0; pass < 2; ++pass) {
            const Rgba c = pass == 0 ? Rgba::Hex(0xFFFFFF, 0.85) : Rgba::Hex(0xD9281E);
            const double lw = pass == 0 ? 9.0 : 4.5;
            cairo_set_line_width(cr, lw);
            Shapes::Circle(cr, w / 2, h / 2, w * 0.3);
            c.Use(cr);
            cairo_stroke(cr);
            for (int k = 0; k < 4; ++k) {
                const double ang = k * kPi / 2.0;
                // Each arm runs from 17.9 to 56.3 pixels from the centre and crosses the ring at
                // 38.4. Starting away from the middle keeps the point aimed at in view.
                cairo_move_to(cr, w / 2 + std::cos(ang) * w * 0.14,
                              h / 2 + std::sin(ang) * h * 0.14);
                cairo_line_to(cr, w / 2 + std::cos(ang) * w * 0.44,
                              h / 2 + std::sin(ang) * h * 0.44);
            }
            cairo_stroke(cr);
        }
    });
    // The computer's hint: a bright ring; the numbered hint: a disc for a digit.
    Add(catalog, "tu_tishi", 96, common, [](cairo_t* cr, double w, double h) {
        Ring(cr, w / 2, h / 2, w * 0.36, 7.0, Rgba::Hex(0x38B6FF), 6.0);
        Ring(cr, w / 2, h / 2, w * 0.36, 2.5, Rgba::Hex(0xE6F7FF), 0.0);
    });
    Add(catalog, "tu_tishi_shuzi", 96, common, [](cairo_t* cr, double w, double h) {
        // The shadow's circle sits 2 pixels lower than the disc. No digit is painted into the
        // picture itself.
        Shapes::SoftShadow(
            cr, [&](cairo_t* c) { Shapes::Circle(c, w / 2, h / 2 + 2, w * 0.4); }, 5.0, 0, 0,
            Rgba::Hex(0x000000, 0.4));
        Shapes::Circle(cr, w / 2, h / 2, w * 0.4);
        Shapes::FillRadial(cr, w * 0.4, h * 0.35, w / 2, h / 2, w * 0.45, Rgba::Hex(0x5CC8FF),
                           Rgba::Hex(0x1C7FC4));
        Shapes::Circle(cr, w / 2, h / 2, w * 0.4 - 2);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_set_line_width(cr, 3.0);
        cairo_stroke(cr);
    });
    // The board's drop shadow, behind the board picture.
    Add(catalog, "tu_qipan_ying", 400, common, [](cairo_t* cr, double w, double h) {
        Shapes::SoftShadow(
            cr,
            [&](cairo_t* c) { Shapes::RoundedRect(c, w * 0.05, h * 0.06, w * 0.9, h * 0.9, 14); },
            14.0, 0, 0, Rgba::Hex(0x1E1006, 0.55));
    });
}

}  // namespace qipan::art
