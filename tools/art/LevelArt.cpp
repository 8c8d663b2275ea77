/*
 * Registers the pictures of the level path. AddTo first builds the same group of nodes and chapter
 * card for each of two games, differing in name prefix, sprite set, face colour and emblem, and
 * then the pictures both share. The helpers above it draw one motif around a given centre and
 * scale with the size passed in, so a painter composes a sprite by calling them from back to
 * front. The painters are stored as closures in the catalogue and capture values, not references
 * to the loops that made them.
 */
#include "LevelArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "LabelArt.h"
#include "Palette.h"
#include "Shapes.h"
#include "StoneArt.h"

namespace qipan::art {

namespace {

constexpr double kPi = std::numbers::pi;

// Packs its arguments into a spec. The painter is taken by value and moved on, so a lambda can be
// passed directly.
void Add(Catalog& catalog, const std::string& name, int w, int h,
         const std::vector<std::string>& sets,
         std::function<void(cairo_t*, double, double)> paint) {
    SpriteSpec s;
    s.name = name;
    s.width = w;
    s.height = h;
    s.sets = sets;
    s.paint = std::move(paint);
    catalog.Add(std::move(s));
}

// A level node: a raised disc with a gold rim in the game's colour.
void Node(cairo_t* cr, double cx, double cy, double r, const Rgba& face, bool gold) {
    Shapes::SoftShadow(
        cr, [&](cairo_t* c) { Shapes::Circle(c, cx, cy + r * 0.1, r); }, r * 0.1, 0, 0,
        Rgba::Hex(0x2A1808, 0.5));
    // A darker copy of the disc, 0.07 r lower, shows below the rim as its thickness: about 4.7
    // units at r 67.2.
    Shapes::Circle(cr, cx, cy + r * 0.07, r);
    face.Scaled(0.6).Use(cr);
    cairo_fill(cr);
    Shapes::Circle(cr, cx, cy, r);
    const Rgba rim = gold ? Rgba::Hex(0xF4C14E) : Rgba::Hex(0xC9C4BA);
    Shapes::FillVertical(cr, cy - r, cy + r, rim.Scaled(1.15), rim.Scaled(0.8));
    // The face covers 0.84 of the radius, so the rim left visible is 0.16 r wide, about 10.8 units
    // at r 67.2.
    Shapes::Circle(cr, cx, cy, r * 0.84);
    Shapes::FillRadial(cr, cx - r * 0.3, cy - r * 0.35, cx, cy, r * 0.9, face.Scaled(1.3),
                       face.Scaled(0.85));
    Shapes::Circle(cr, cx, cy, r * 0.84);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    // Gloss on the upper half.
    cairo_save(cr);
    // The clip is set before the scaling, so it stays a true circle while the gloss becomes an
    // ellipse. The ellipse reaches from about 0.82 r above the centre to 0.02 r above it, and the
    // clip trims its top to stay within the face.
    Shapes::Circle(cr, cx, cy, r * 0.8);
    cairo_clip(cr);
    cairo_translate(cr, cx, cy - r * 0.42);
    cairo_scale(cr, 1.0, 0.55);
    Shapes::Circle(cr, 0, 0, r * 0.72);
    // Created and set after the scaling, so the gradient is squashed together with the ellipse and
    // fades out exactly at its lower edge.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -r * 0.72, 0, r * 0.72);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 1, 1, 0.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // cairo_set_source took its own reference; this drops ours.
    cairo_pattern_destroy(g);
    // Removes the clip and the scaling, which would otherwise distort and cut whatever is drawn
    // next, such as the lock or the crown.
    cairo_restore(cr);
}

// s is the width of the body. The symbol reaches about 0.55 s above cy but 0.7 s below it, so a
// caller who wants it to look centred must pass a slightly higher cy.
void LockSymbol(cairo_t* cr, double cx, double cy, double s) {
    Shapes::RoundedRect(cr, cx - s * 0.5, cy - s * 0.1, s, s * 0.8, s * 0.14);
    Shapes::FillVertical(cr, cy - s * 0.1, cy + s * 0.7, Rgba::Hex(0xFFE08A), Rgba::Hex(0xD99A2B));
    cairo_set_line_width(cr, s * 0.17);
    // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle. The
    // path must be empty here, since cairo_arc draws a line from any current point.
    cairo_arc(cr, cx, cy - s * 0.16, s * 0.3, kPi, 2 * kPi);
    cairo_move_to(cr, cx + s * 0.3, cy - s * 0.16);
    // The legs end 0.05 s below the top of the body, so shackle and body overlap without a gap.
    cairo_line_to(cr, cx + s * 0.3, cy - s * 0.05);
    cairo_move_to(cr, cx - s * 0.3, cy - s * 0.16);
    cairo_line_to(cr, cx - s * 0.3, cy - s * 0.05);
    Rgba::Hex(0x6C665D).Use(cr);
    cairo_stroke(cr);
    Shapes::Circle(cr, cx, cy + s * 0.25, s * 0.1);
    Rgba::Hex(0x7A4B12).Use(cr);
    cairo_fill(cr);
}

// Spans 1.1 s in width and runs from 0.4 s above cy to 0.3 s below it.
void Crown(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.5, cy + s * 0.3);
    cairo_line_to(cr, cx - s * 0.55, cy - s * 0.25);
    cairo_line_to(cr, cx - s * 0.25, cy + s * 0.02);
    cairo_line_to(cr, cx, cy - s * 0.4);
    cairo_line_to(cr, cx + s * 0.25, cy + s * 0.02);
    cairo_line_to(cr, cx + s * 0.55, cy - s * 0.25);
    cairo_line_to(cr, cx + s * 0.5, cy + s * 0.3);
    cairo_close_path(cr);
    Shapes::FillVertical(cr, cy - s * 0.4, cy + s * 0.3, Rgba::Hex(0xFFF0A0), Rgba::Hex(0xE8A020));
    // The outline is traced again for the stroke instead of relying on the path surviving
    // FillVertical. Both point lists must stay the same, or the edge will part from the fill.
    cairo_move_to(cr, cx - s * 0.5, cy + s * 0.3);
    cairo_line_to(cr, cx - s * 0.55, cy - s * 0.25);
    cairo_line_to(cr, cx - s * 0.25, cy + s * 0.02);
    cairo_line_to(cr, cx, cy - s * 0.4);
    cairo_line_to(cr, cx + s * 0.25, cy + s * 0.02);
    cairo_line_to(cr, cx + s * 0.55, cy - s * 0.25);
    cairo_line_to(cr, cx + s * 0.5, cy + s * 0.3);
    cairo_close_path(cr);
    Rgba::Hex(0x8A5A12).Use(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Lit and unlit stars share their geometry and differ in colour alone, so one can replace the
// other without a jump. A dark copy 0.08 r lower serves as the edge.
void StarShape(cairo_t* cr, double cx, double cy, double r, bool lit) {
    Shapes::Star(cr, cx, cy + r * 0.08, r, r * 0.47, 5);
    (lit ? Rgba::Hex(0x9A6212, 0.7) : Rgba::Hex(0x50504C, 0.5)).Use(cr);
    cairo_fill(cr);
    Shapes::Star(cr, cx, cy, r, r * 0.47, 5);
    if (lit) {
        Shapes::FillVertical(cr, cy - r, cy + r, Rgba::Hex(0xFFF3A8), Rgba::Hex(0xF4A81E));
    } else {
        Shapes::FillVertical(cr, cy - r, cy + r, Rgba::Hex(0xD8D4CC), Rgba::Hex(0x9E9A92));
    }
    // 0.43 / 0.92 is about 0.47, so the inset line keeps the proportions of the outer star.
    Shapes::Star(cr, cx, cy, r * 0.92, r * 0.43, 5);
    cairo_set_source_rgba(cr, 1, 1, 1, lit ? 0.55 : 0.35);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

}  // namespace

void LevelArt::AddTo(Catalog& catalog) {
    // One row per game: what goes before the sprite names, the set they belong to, the node
    // colour, and whether the card shows stones or a chess piece.
    struct Game {
        const char* prefix;
        const char* set;
        Rgba face;
        bool stones;
    };
    for (const Game& g : {Game{"tu_", "Level", Rgba::Hex(0x2F9C7E), true},
                          Game{"xq_tu_", "cnChess", Rgba::Hex(0xC2412E), false}}) {
        const std::string p = g.prefix;
        // Copied because the list of rows lives just as long as the loop, while the painters are
        // kept in the catalogue.
        const Rgba face = g.face;
        const bool stones = g.stones;
        // The open node (the level's number is written over it by the screen).
        Add(catalog, p + "xiaoguan_", 160, 160, {g.set}, [face](cairo_t* cr, double w, double h) {
            Node(cr, w / 2, h / 2 - 4, w * 0.42, face, true);
        });
        // Locked nodes ignore the game's colour: grey face and silver rim, the same picture in
        // both sets.
        Add(catalog, p + "xiaoguan_hui", 160, 160, {g.set}, [](cairo_t* cr, double w, double h) {
            Node(cr, w / 2, h / 2 - 4, w * 0.42, Rgba::Hex(0x8D8982), false);
            LockSymbol(cr, w / 2, h / 2 - 10, w * 0.34);
        });
        Add(catalog, p + "xiaoguan_boss", 200, 220, {g.set},
            [face](cairo_t* cr, double w, double h) {
                Node(cr, w / 2, h * 0.56, w * 0.44, face.Mix(Rgba::Hex(0x7A2FA0), 0.45), true);
                // Drawn after the node so that it overlaps the rim. In a picture 220 high its tip
                // is at y 1.6, and the 2.5 line takes up 1.25 of that, so a larger or higher crown
                // would be cut off.
                Crown(cr, w / 2, h * 0.16, w * 0.42);
            });
        Add(catalog, p + "xiaoguan_boss_hui", 200, 220, {g.set},
            [](cairo_t* cr, double w, double h) {
                Node(cr, w / 2, h * 0.56, w * 0.44, Rgba::Hex(0x8D8982), false);
                LockSymbol(cr, w / 2, h * 0.53, w * 0.3);
            });
        // The chapter card: a panel with the game's emblem.
        Add(catalog, p + "daguan", 560, 300, {g.set},
            [face, stones](cairo_t* cr, double w, double h) {
                Shapes::SoftShadow(
                    cr, [&](cairo_t* c) { Shapes::RoundedRect(c, 16, 18, w - 32, h - 34, 30); },
                    8.0, 0, 0, Rgba::Hex(0x2A1808, 0.5));
                Shapes::RoundedRect(cr, 12, 10, w - 24, h - 28, 30);
                Shapes::FillVertical(cr, 10, h - 18, face.Scaled(1.25), face.Scaled(0.8));
                // Inset 12 units from the panel on each side; the panel ends at h - 18, where its
                // gradient ends too.
                Shapes::RoundedRect(cr, 24, 22, w - 48, h - 52, 22);
                cairo_set_source_rgba(cr, 1, 0.92, 0.7, 0.6);
                cairo_set_line_width(cr, 3.0);
                cairo_stroke(cr);
                // Both emblems sit in the right part of the card and leave the left side free.
                if (stones) {
                    StoneArt::PaintStone(cr, w * 0.78, h * 0.42, 46, true);
                    StoneArt::PaintStone(cr, w * 0.88, h * 0.62, 40, false);
                } else {
                    Shapes::Circle(cr, w * 0.8, h * 0.48, 64);
                    Shapes::FillRadial(cr, w * 0.77, h * 0.42, w * 0.8, h * 0.48, 66,
                                       palette::kPieceLight, palette::kPieceDark);
                    // An outline with zero alpha makes Caption's stroke invisible, so the
                    // character appears as plain red on the disc.
                    LabelArt::Caption(cr, "帅", w * 0.8, h * 0.48, 72, 90, palette::kRed,
                                      Rgba::Hex(0xFFFFFF, 0.0));
                }
            });
    }
    // Shared by both paths (Common).
    Add(catalog, "tu_xingxing", 72, 72, {"Common"},
        [](cairo_t* cr, double w, double h) { StarShape(cr, w / 2, h / 2, w * 0.45, true); });
    Add(catalog, "tu_xingxing_hui", 72, 72, {"Common"},
        [](cairo_t* cr, double w, double h) { StarShape(cr, w / 2, h / 2, w * 0.45, false); });
    // With s 57.6 around y 44 the lock covers roughly y 13 to 84, which is close to centred in 96.
    Add(catalog, "tu_suo", 96, 96, {"Common"},
        [](cairo_t* cr, double w, double h) { LockSymbol(cr, w / 2, h / 2 - 4, w * 0.6); });
    // The current level's pin, pointing down at its node.
    Add(catalog, "tu_dangqian", 96, 120, {"Common"}, [](cairo_t* cr, double w, double h) {
        const double cx = w / 2;
        const double r = w * 0.36;
        const double cy = r + 8;
        auto pin = [&](cairo_t* c) {
            // Goes clockwise over the top from lower left (144 degrees) to lower right (36
            // degrees); the line to the tip and the closing line form the point. The shape is a
            // lambda so that shadow and body use the same outline.
            cairo_arc(c, cx, cy, r, kPi * 0.8, kPi * 2.2);
            cairo_line_to(c, cx, h - 6);
            cairo_close_path(c);
        };
        Shapes::SoftShadow(cr, pin, 4.0, 0, 3, Rgba::Hex(0x000000, 0.4));
        pin(cr);
        Shapes::FillVertical(cr, 8, h, Rgba::Hex(0xFF7A5C), Rgba::Hex(0xD02A1A));
        Shapes::Circle(cr, cx, cy, r * 0.42);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    });
    // One 25-unit dash of the line between nodes (tiled along the line).
    Add(catalog, "tu_xuxian", 50, 16, {"Common"}, [](cairo_t* cr, double, double h) {
        // The dash fills x 5 to 35 of a 50-unit tile, so repeated tiles give dashes of 30 with
        // gaps of 20. A radius of half the height rounds the ends fully.
        Shapes::RoundedRect(cr, 5, 2, 30, h - 4, (h - 4) / 2);
        Rgba::Hex(0xFFF4DC, 0.95).Use(cr);
        cairo_fill_preserve(cr);
        Rgba::Hex(0x8A6A44, 0.8).Use(cr);
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
    });
    // Computer strengths: one badge per level of the ladder.
    for (int level = 1; level <= 8; ++level) {
        Add(catalog, "tu_dengji_" + std::to_string(level), 120, 120, {"Common"},
            [level](cairo_t* cr, double w, double h) {
                // Level 1 gives 0 and level 8 gives 1, so the colour runs from green to red; level
                // 4 lies at 3/7. The divisor must follow the loop's upper bound, and it must be a
                // floating-point number, as integer division would give 0 up to level 7.
                const Rgba c = Rgba::Hex(0x4BA36B).Mix(Rgba::Hex(0xC8372A), (level - 1) / 7.0);
                Node(cr, w / 2, h / 2 - 3, w * 0.42, c, true);
                LabelArt::Caption(cr, std::to_string(level), w / 2, h / 2 - 4, 56, w * 0.6,
                                  palette::kWhite, c.Scaled(0.5));
            });
    }
}

}  // namespace qipan::art
