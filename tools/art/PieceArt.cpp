/*
 * Paints a chess piece in layers and registers a sprite for each entry of the face table, plus two
 * shadows. PaintPiece works from the bottom up: the side, the wooden top face with its light, the
 * bevelled rim, then the ring and the name, both cut in by Engrave. Everything is sized from the
 * radius, so other painters can call it for pieces of any scale. AddTo hands the catalog closures
 * that hold their own copies of glyph, colour and seed.
 */
#include "PieceArt.h"

#include <cmath>
#include <numbers>

#include "Palette.h"
#include "Shapes.h"
#include "TextPainter.h"
#include "WoodGrain.h"

namespace qipan::art {

namespace {

// The colour is kept apart from the glyph because both sides share some characters, such as 马, 车
// and 炮.
struct PieceFace {
    const char* name;
    const char* glyph;
    bool red;
};

// Sprite names as the piece templates use them.
constexpr PieceFace kFaces[] = {
    {"xq_r_shuai", "帅", true},  {"xq_r_shi", "仕", true},    {"xq_r_xiang", "相", true},
    {"xq_r_ma", "马", true},     {"xq_r_che", "车", true},    {"xq_r_pao", "炮", true},
    {"xq_r_bing", "兵", true},   {"xq_b_shuai", "将", false}, {"xq_b_shi", "士", false},
    {"xq_b_xiang", "象", false}, {"xq_b_ma", "马", false},    {"xq_b_che", "车", false},
    {"xq_b_pao", "炮", false},   {"xq_b_bing", "卒", false},
};

// Fills the current path three times so that it reads as cut into the
// wood: a dark lip on the upper left, a light one on the lower right, then
// the ink itself.
void Engrave(cairo_t* cr, const std::function<void(cairo_t*)>& path, const Rgba& ink,
             double depth) {
    // The path is built anew for each fill, since filling uses it up and each copy has to be laid
    // down under its own shift. At radius 74 the light copy moves 1.33 pixels and the dark one
    // 1.07, so only thin edges show past the ink.
    cairo_save(cr);
    cairo_translate(cr, depth, depth);
    path(cr);
    cairo_set_source_rgba(cr, 1.0, 0.97, 0.88, 0.65);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, -depth * 0.8, -depth * 0.8);
    path(cr);
    cairo_set_source_rgba(cr, 0.25, 0.12, 0.02, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
    path(cr);
    ink.Use(cr);
    cairo_fill(cr);
}

void RingPath(cairo_t* cr, double cx, double cy, double r, double width) {
    cairo_new_path(cr);
    Shapes::Circle(cr, cx, cy, r + width / 2.0);
    cairo_new_sub_path(cr);
    // The inner circle runs backwards, so the default winding rule leaves it as a hole and the
    // fill makes a ring.
    cairo_arc_negative(cr, cx, cy, r - width / 2.0, 2.0 * std::numbers::pi, 0.0);
    cairo_close_path(cr);
}

}  // namespace

void PieceArt::PaintPiece(cairo_t* cr, double cx, double cy, double r, const std::string& glyph,
                          bool red, std::uint64_t seed) {
    // The side sits lower by this much and the face is raised by 0.3 of it, so 1.3 times the value
    // shows below the face: about 8.2 pixels at radius 74.
    const double thick = r * 0.085;
    // The disc's side, seen below the top face.
    Shapes::Circle(cr, cx, cy + thick, r);
    Shapes::FillVertical(cr, cy, cy + r + thick, palette::kPieceSide.Scaled(1.15),
                         palette::kPieceSide.Scaled(0.7));
    // The top face: boxwood, lit from the upper left.
    const double top = cy - thick * 0.3;
    cairo_save(cr);
    Shapes::Circle(cr, cx, top, r);
    cairo_clip(cr);
    WoodStyle wood;
    wood.light = palette::kPieceLight;
    wood.dark = palette::kPieceDark;
    wood.ringPitch = 19.0;
    wood.ringWarp = 26.0;
    wood.fibre = 0.22;
    // Seven angles, 0.37 radians apart, chosen by the seed, so neighbouring seeds do not show
    // parallel grain.
    wood.grainAngle = 0.5 + static_cast<double>(seed % 7) * 0.37;
    wood.seed = seed;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const int x0 = static_cast<int>(std::floor(m.x0 + cx - r - 2));
    const int y0 = static_cast<int>(std::floor(m.y0 + top - r - 2));
    const int side = static_cast<int>(std::ceil(2 * r + 4));
    cairo_save(cr);
    cairo_identity_matrix(cr);
    WoodGrain::Paint(cr, x0, y0, side, side, wood);
    cairo_restore(cr);
    cairo_pattern_t* dome =
        cairo_pattern_create_radial(cx - r * 0.35, top - r * 0.4, 0.0, cx, top, r * 1.05);
    cairo_pattern_add_color_stop_rgba(dome, 0.0, 1, 1, 0.95, 0.35);
    cairo_pattern_add_color_stop_rgba(dome, 0.55, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(dome, 1.0, 0.35, 0.18, 0.03, 0.35);
    cairo_set_source(cr, dome);
    cairo_paint(cr);
    cairo_pattern_destroy(dome);
    cairo_restore(cr);
    // The rim: a rounded bevel, light above, dark below.
    cairo_pattern_t* bevel = cairo_pattern_create_linear(cx - r, top - r, cx + r, top + r);
    cairo_pattern_add_color_stop_rgba(bevel, 0.0, 1, 0.96, 0.86, 0.8);
    cairo_pattern_add_color_stop_rgba(bevel, 0.5, 1, 0.96, 0.86, 0.0);
    cairo_pattern_add_color_stop_rgba(bevel, 1.0, 0.3, 0.15, 0.02, 0.6);
    cairo_set_source(cr, bevel);
    cairo_set_line_width(cr, r * 0.06);
    Shapes::Circle(cr, cx, top, r * 0.965);
    cairo_stroke(cr);
    cairo_pattern_destroy(bevel);
    // Engraved ring and name.
    const Rgba ink = red ? palette::kRed : palette::kBlack;
    const double depth = r * 0.018;
    Engrave(
        cr, [&](cairo_t* c) { RingPath(c, cx, top, r * 0.80, r * 0.045); }, ink, depth);
    TextStyle face;
    face.bold = true;
    // A square of 1.08 r has a diagonal of about 1.53 r, which still fits in the ring's inner
    // width of 1.555 r.
    face.size = r * 1.08;
    Engrave(
        cr,
        [&](cairo_t* c) {
            cairo_new_path(c);
            TextPainter::AddPath(c, glyph, cx, top, face);
        },
        ink, depth);
    cairo_new_path(cr);
}

void PieceArt::AddTo(Catalog& catalog) {
    std::uint64_t seed = 100;
    for (const PieceFace& f : kFaces) {
        SpriteSpec s;
        s.name = f.name;
        s.width = kSize;
        s.height = kSize;
        s.sets = {"cnChess"};
        const std::string glyph = f.glyph;
        const bool red = f.red;
        // Seeds run from 101 in table order, so moving an entry changes the grain of those after
        // it.
        const std::uint64_t pieceSeed = ++seed;
        s.paint = [glyph, red, pieceSeed](cairo_t* cr, double w, double h) {
            // Raised by 3 to make room for the side: in 160 pixels the piece spans about 1.1 to
            // 157.3.
            PaintPiece(cr, w / 2.0, h / 2.0 - 3.0, kRadius, glyph, red, pieceSeed);
        };
        catalog.Add(s);
    }
    // The shadow under a resting piece, and the wider, fainter one of a lifted piece.
    struct ShadowKind {
        // The radius is a share of half the sprite, the offset a share of kRadius.
        const char* name;
        double radius, offset, alpha;
    };
    // (The cell places the resting shadow a little below the piece itself.)
    for (const ShadowKind& k : {ShadowKind{"xq_tu_yinying", 0.94, 0.0, 0.5},
                                ShadowKind{"xq_tu_yinying_up", 1.0, 0.12, 0.34}}) {
        SpriteSpec s;
        s.name = k.name;
        s.width = kSize;
        s.height = kSize;
        s.sets = {"cnChess"};
        s.paint = [k](cairo_t* cr, double w, double h) {
            const double cx = w / 2.0;
            const double cy = h / 2.0 + kRadius * k.offset;
            const double r = std::min(w, h) / 2.0 * k.radius;
            Shapes::Circle(cr, cx, cy, r);
            // Full strength up to 0.55 r, then fading to nothing at r. The resting shadow has r =
            // 75.2, just wider than the piece's 74.
            cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.55, cx, cy, r);
            cairo_pattern_add_color_stop_rgba(p, 0.0, 0.08, 0.04, 0.0, k.alpha);
            cairo_pattern_add_color_stop_rgba(p, 1.0, 0.08, 0.04, 0.0, 0.0);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        };
        catalog.Add(s);
    }
}

}  // namespace qipan::art
