/*
 * Each of the two games gets three pictures in its own colours: a hill landscape, a lamp-lit table
 * and a tall level path. The catalog receives painting functions, not finished pixels, and they
 * build everything from gradients, clouds and seeded noise ridges. Layers go from back to front,
 * so the order of the drawing calls matters.
 */
#include "BackgroundArt.h"

#include <cmath>
#include <string>

#include "Noise.h"
#include "Rgba.h"
#include "Shapes.h"

namespace qipan::art {

namespace {

// The table colours have green defaults, which gomoku keeps by giving only three colours; xiangqi
// supplies all five.
struct Mood {
    Rgba top, bottom, ink;
    Rgba tableTop = Rgba::Hex(0x38564C);
    Rgba tableBottom = Rgba::Hex(0x1C2E29);
};

// A ridge of hills whose foot is at `base`, up to `height` tall, filled
// with ink fading downwards.
void Hills(cairo_t* cr, double w, double base, double height, const Rgba& ink, std::uint64_t seed) {
    const Noise n(seed);
    cairo_move_to(cr, 0, base + height);
    // The extra step carries the ridge to or past the right edge even when the width is not a
    // multiple of 8.
    for (double x = 0; x <= w + 8; x += 8) {
        const double ridge = n.Fractal(x / 520.0, seed * 0.37, 4);
        cairo_line_to(cr, x, base - ridge * height);
    }
    cairo_line_to(cr, w, base + height);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, base - height, 0, base + height * 0.6);
    // The gradient spans 1.6 heights, so the stop at 0.6 falls about at the base, where 35% of the
    // ink is left. It is fully clear at 0.6 heights below the base, before the outline closes at
    // one height, so no hard lower edge shows.
    ink.AddStop(p, 0.0);
    ink.WithAlpha(ink.a * 0.35).AddStop(p, 0.6);
    ink.WithAlpha(0.0).AddStop(p, 1.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Cloud(cairo_t* cr, double cx, double cy, double s, double alpha) {
    // Five flattened circles, largest in the middle: for s = 260 the radii run 68, 88, 109, 88,
    // 68. Restoring undoes the scale but keeps the path, so all five are filled at once and the
    // translucent white does not build up where they overlap.
    for (int i = 0; i < 5; ++i) {
        const double dx = (i - 2) * s * 0.45;
        const double r = s * (0.42 - std::abs(i - 2) * 0.08);
        cairo_save(cr);
        cairo_translate(cr, cx + dx, cy - r * 0.2);
        cairo_scale(cr, 1.0, 0.6);
        Shapes::Circle(cr, 0, 0, r);
        cairo_restore(cr);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
}

void Sky(cairo_t* cr, double w, double h, const Mood& m) {
    cairo_rectangle(cr, 0, 0, w, h);
    Shapes::FillVertical(cr, 0, h, m.top, m.bottom);
}

void Landscape(cairo_t* cr, double w, double h, const Mood& m, std::uint64_t seed) {
    Sky(cr, w, h, m);
    Cloud(cr, w * 0.22, h * 0.12, 260, 0.35);
    Cloud(cr, w * 0.8, h * 0.2, 200, 0.28);
    // Each nearer ridge sits lower, is less tall and has stronger ink. Drawing the faintest first
    // lets the nearer ones cover its foot.
    Hills(cr, w, h * 0.74, h * 0.16, m.ink.WithAlpha(0.16), seed);
    Hills(cr, w, h * 0.82, h * 0.12, m.ink.WithAlpha(0.24), seed + 1);
    Hills(cr, w, h * 0.92, h * 0.09, m.ink.WithAlpha(0.32), seed + 2);
    // A vignette pulls the eye to the middle.
    cairo_pattern_t* v =
        cairo_pattern_create_radial(w / 2, h * 0.45, h * 0.2, w / 2, h * 0.45, h * 0.75);
    // Darkening starts 0.2 h from the centre and would reach 25% at 0.75 h. On 1440 x 2560 that is
    // 1920 pixels, but the farthest corner is only about 1581 away, so the corners stay lighter
    // than the last stop.
    cairo_pattern_add_color_stop_rgba(v, 0.0, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(v, 1.0, 0.1, 0.05, 0.0, 0.25);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
}

// The game screen: a quiet table under a lamp, so the board stands out.
void Table(cairo_t* cr, double w, double h, const Mood& m) {
    cairo_rectangle(cr, 0, 0, w, h);
    Shapes::FillVertical(cr, 0, h, m.tableTop, m.tableBottom);
    cairo_pattern_t* lamp =
        cairo_pattern_create_radial(w / 2, h * 0.48, 0, w / 2, h * 0.48, h * 0.7);
    // The warm light is gone at 60% of the radius, about 1075 pixels on a 2560-high picture, and
    // from there the brown shade grows outwards.
    cairo_pattern_add_color_stop_rgba(lamp, 0.0, 1, 0.97, 0.88, 0.22);
    cairo_pattern_add_color_stop_rgba(lamp, 0.6, 1, 0.95, 0.85, 0.0);
    cairo_pattern_add_color_stop_rgba(lamp, 1.0, 0.1, 0.05, 0.0, 0.35);
    cairo_set_source(cr, lamp);
    cairo_paint(cr);
    cairo_pattern_destroy(lamp);
}

void Add(Catalog& catalog, const std::string& name, int w, int h,
         std::function<void(cairo_t*, double, double)> paint) {
    SpriteSpec s;
    s.name = name;
    s.width = w;
    s.height = h;
    s.texture = true;
    s.paint = std::move(paint);
    catalog.Add(std::move(s));
}

}  // namespace

void BackgroundArt::AddTo(Catalog& catalog) {
    const Mood gomoku{Rgba::Hex(0xE4F0E6), Rgba::Hex(0xF6E7CB), Rgba::Hex(0x2F5A4A)};
    const Mood xiangqi{Rgba::Hex(0xF7E6CE), Rgba::Hex(0xEFD3A8), Rgba::Hex(0x5A2A18),
                       Rgba::Hex(0x5A3226), Rgba::Hex(0x2A1610)};
    // The seeds lie 100 apart and at most 3 is added to them, so the two games never share a
    // ridge.
    for (const auto& [prefix, mood, seed] :
         {std::tuple{"tu_", gomoku, 300ULL}, std::tuple{"xq_tu_", xiangqi, 400ULL}}) {
        // The painters are handed to the catalog, so they capture copies by value; references to
        // these loop locals would dangle after the pass.
        const std::string p = prefix;
        const Mood m = mood;
        const std::uint64_t s = seed;
        Add(catalog, p + "beijing", 1440, 2560,
            [m, s](cairo_t* cr, double w, double h) { Landscape(cr, w, h, m, s); });
        Add(catalog, p + "beijing_youxi", 1440, 2560,
            [m](cairo_t* cr, double w, double h) { Table(cr, w, h, m); });
        // The level path: 2048 units tall, hills every screen or so.
        Add(catalog, p + "guanka_bg", 1440, 4096, [m, s](cairo_t* cr, double w, double h) {
            Sky(cr, w, h, m);
            // The bases fall at 0.3, 0.53, 0.76 and 0.99 of the height, about 942 pixels apart on
            // 4096. Clouds alternate left and right, and the ink deepens from 0.12 to 0.24 going
            // down.
            for (int i = 0; i < 4; ++i) {
                const double base = h * (0.3 + 0.23 * i);
                Cloud(cr, w * (i % 2 == 0 ? 0.25 : 0.75), base - h * 0.13, 220, 0.32);
                Hills(cr, w, base, h * 0.07, m.ink.WithAlpha(0.12 + 0.04 * i),
                      s + static_cast<std::uint64_t>(i));
            }
        });
    }
}

}  // namespace qipan::art
