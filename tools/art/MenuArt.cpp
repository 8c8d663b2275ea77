/*
 * Draws the menu pictures with cairo and registers them in the catalog. AddTo wraps each painter
 * in a SpriteSpec through Picture, and the painter gets a context and a size to draw into. The
 * vignettes work in two layers: PaintTile sets up a tile's own coordinates, clip and wood, then
 * calls back into PaintGomokuCorner or PaintChessCorner, which draw lines first and stones or
 * pieces over them. The interface shapes are also built from back to front, with the border
 * stroked last. The painters share nothing but constants, and the grain seeds are fixed numbers.
 */
#include "MenuArt.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Palette.h"
#include "PieceArt.h"
#include "Shapes.h"
#include "StoneArt.h"
#include "TextPainter.h"
#include "WoodGrain.h"

namespace qipan::art {

namespace {

// Interface colours of the menus (the theme's paper, line and jade).
constexpr Rgba kCream = Rgba::Hex(0xFFFAF1);
// Used as it is for the lip and outline of PaintOption, and scaled by 0.92 for the unfocused field
// and the track, so a change here shows in all three.
constexpr Rgba kLine = Rgba::Hex(0xD8C6A8);
// Besides filling the track, this is mixed into the lower colour of the option face.
constexpr Rgba kTrack = Rgba::Hex(0xE9DCC4);
constexpr Rgba kJade = Rgba::Hex(0x3D7A58);

// Column and row count grid steps from the first line at (x0, y0), not from the tile's corner. The
// order in a list matters: PaintGomokuCorner takes the ends of its glow from the first and fifth
// black stones.
struct Stone {
    int column;
    int row;
    bool black;
};

// Rows count ranks from y0, and the river takes no row number: row riverAfter + 1 is the first
// rank below it. The glyph pointer is not owned; the lists here use string literals.
struct Piece {
    int column;
    int row;
    const char* glyph;
    bool red;
};

// A board tile: rounded wood of w x h centred on (cx, cy), turned by `angle`
// radians, with a soft shadow under it. `inside` draws on the tile in its
// own coordinates (origin at its top-left corner), clipped to it.
template <typename Inside>
void PaintTile(cairo_t* cr, double cx, double cy, double w, double h, double angle,
               const Rgba& light, const Rgba& dark, std::uint64_t seed, const Inside& inside) {
    const double radius = 26.0;
    auto place = [&](cairo_t* c) {
        cairo_translate(c, cx, cy);
        cairo_rotate(c, angle);
        // Cairo applies the last call to a point first: the tile's middle goes to the origin, is
        // turned there, and is then moved to (cx, cy). In another order the tile would swing
        // around its corner.
        cairo_translate(c, -w / 2.0, -h / 2.0);
    };
    cairo_save(cr);
    place(cr);
    Shapes::SoftShadow(
        cr, [&](cairo_t* c) { Shapes::RoundedRect(c, 4, 10, w - 8, h - 6, radius); }, 10.0, 0.0,
        4.0, Rgba::Hex(0x3A2410, 0.42));
    Shapes::RoundedRect(cr, 0, 0, w, h, radius);
    // Clipping uses up the path, so the border further down has to build its outline again. From
    // here on the wood, the light and whatever `inside` draws are cut at the rounded edge.
    cairo_clip(cr);
    WoodStyle wood;
    wood.light = light;
    wood.dark = dark;
    wood.ringPitch = 60.0;
    wood.ringWarp = 50.0;
    wood.fibre = 0.26;
    wood.rings = 0.24;
    wood.grainAngle = 0.04;
    wood.seed = seed;
    WoodGrain::Paint(cr, 0, 0, static_cast<int>(w), static_cast<int>(h), wood);
    // Lamp-light in the middle, a darker rim.
    cairo_pattern_t* lamp = cairo_pattern_create_radial(w * 0.45, h * 0.4, 0.0, w * 0.5, h * 0.5,
                                                        std::hypot(w, h) * 0.6);
    cairo_pattern_add_color_stop_rgba(lamp, 0.0, 1, 0.97, 0.9, 0.12);
    cairo_pattern_add_color_stop_rgba(lamp, 0.6, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(lamp, 1.0, 0.25, 0.12, 0.02, 0.25);
    cairo_set_source(cr, lamp);
    cairo_paint(cr);
    // The context keeps its own reference to the source, so giving up ours here is allowed while
    // the pattern is still set.
    cairo_pattern_destroy(lamp);
    inside(cr);
    // This drops the clip altogether, not just the tile's; the restore at the end brings back the
    // one the caller had.
    cairo_reset_clip(cr);
    // Half the 3 pixel line lies on each side of its path, so an inset of 1.5 puts the outer edge
    // of the border exactly on the tile's edge.
    Shapes::RoundedRect(cr, 1.5, 1.5, w - 3, h - 3, radius - 1.5);
    cairo_set_source_rgba(cr, 0.25, 0.13, 0.04, 0.4);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Gomoku lines every `pitch` pixels from (x0, y0), running off the tile, and
// the stones on their points; the first five black stones are joined by a
// golden glow when `five` is set.
void PaintGomokuCorner(cairo_t* cr, double w, double h, double x0, double y0, double pitch,
                       const std::vector<Stone>& stones, bool five) {
    palette::kInk.WithAlpha(0.72).Use(cr);
    cairo_set_line_width(cr, 2.5);
    // The pitch must be above zero, or neither this loop nor the next would end. The lines start
    // at x0 and y0 but run the full height and width, so the board seems to go on past the tile.
    for (double x = x0; x < w; x += pitch) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
    }
    for (double y = y0; y < h; y += pitch) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    cairo_stroke(cr);
    auto at = [&](int column, int row) { return std::pair{x0 + column * pitch, y0 + row * pitch}; };
    if (five) {
        std::vector<std::pair<double, double>> line;
        for (const Stone& s : stones) {
            // Later black stones are left out of the glow, so a list must name the winning five
            // first and in order along the line.
            if (s.black && line.size() < 5) {
                line.push_back(at(s.column, s.row));
            }
        }
        if (line.size() == 5) {
            Shapes::SoftShadow(
                cr,
                [&](cairo_t* c) {
                    // A capsule along the line: the fill SoftShadow blurs.
                    const auto [ax, ay] = line.front();
                    const auto [bx, by] = line.back();
                    // For stones from (4, 0) to (8, 4) the angle is 45 degrees. The first arc goes
                    // round the far end from -45 to 135 degrees, the second round the near end
                    // from 135 to 315; cairo joins them with one straight side and closing the
                    // path adds the other.
                    const double a = std::atan2(by - ay, bx - ax);
                    const double r = pitch * 0.45;
                    const double half = std::numbers::pi / 2.0;
                    // Keeps the first arc from being joined by a line to a point left over in the
                    // context.
                    cairo_new_sub_path(c);
                    cairo_arc(c, bx, by, r, a - half, a + half);
                    cairo_arc(c, ax, ay, r, a + half, a + 3.0 * half);
                    cairo_close_path(c);
                },
                9.0, 0.0, 0.0, palette::kGold.WithAlpha(0.9));
        }
    }
    // Painted after the glow, so the stones cover its middle. A radius of 0.44 pitch leaves a gap
    // of 0.12 pitch between neighbours on a line.
    for (const Stone& s : stones) {
        const auto [x, y] = at(s.column, s.row);
        StoneArt::PaintStone(cr, x, y, pitch * 0.44, s.black);
    }
}

// Chinese chess lines: files every `pitch` from x0, ranks from y0 with the
// river after rank `riverAfter`, its words, and the pieces.
void PaintChessCorner(cairo_t* cr, double w, double h, double x0, double y0, double pitch,
                      int riverAfter, const std::vector<Piece>& pieces, std::uint64_t seed) {
    auto rankY = [&](int rank) { return y0 + rank * pitch; };
    palette::kInk.WithAlpha(0.72).Use(cr);
    cairo_set_line_width(cr, 2.5);
    const double riverTop = rankY(riverAfter);
    // The river is one pitch high. The files stop at its upper rank and start again at its lower
    // one, while the ranks below are drawn in even steps right through. With y0 = 42, pitch 66 and
    // riverAfter 0 it lies between 42 and 108, and its words are centred on 75.
    const double riverBottom = rankY(riverAfter + 1);
    for (double x = x0; x < w; x += pitch) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, riverTop);
        cairo_move_to(cr, x, riverBottom);
        cairo_line_to(cr, x, h);
    }
    for (double y = y0; y < h; y += pitch) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    cairo_stroke(cr);
    TextStyle words;
    words.size = pitch * 0.5;
    words.color = palette::kInk.WithAlpha(0.55);
    words.letterSpacing = pitch * 0.3;
    const double riverY = (riverTop + riverBottom) / 2.0;
    TextPainter::Draw(cr, "楚河", w * 0.26, riverY, words);
    TextPainter::Draw(cr, "汉界", w * 0.74, riverY, words);
    for (const Piece& p : pieces) {
        // Raising the seed before each piece gives every one its own grain. PaintPiece also picks
        // the grain's angle from the seed modulo 7, so up to seven pieces in a row all get
        // different angles: 401 to 406 give 2, 3, 4, 5, 6 and 0.
        PieceArt::PaintPiece(cr, x0 + p.column * pitch, rankY(p.row), pitch * 0.44, p.glyph, p.red,
                             ++seed);
    }
}

void PaintGomokuVignette(cairo_t* cr, double w, double h) {
    const double tw = w - 60;
    const double th = h - 56;
    PaintTile(cr, w / 2, h / 2 - 4, tw, th, 0.0, palette::kBoardLight, palette::kBoardDark, 31,
              [&](cairo_t* c) {
                  // At 640 x 300 the tile is 580 x 244, so rows fall at 26, 70, 114, 158 and 202
                  // and the fifth stone of the line is on the last visible row. The black stone at
                  // (3, 3) stands at the end of the list to stay out of the glow.
                  PaintGomokuCorner(c, tw, th, 24, 26, 44,
                                    {{4, 0, true},
                                     {5, 1, true},
                                     {6, 2, true},
                                     {7, 3, true},
                                     {8, 4, true},
                                     {5, 0, false},
                                     {6, 1, false},
                                     {7, 2, false},
                                     {9, 3, false},
                                     {4, 2, false},
                                     {3, 3, true}},
                                    true);
              });
}

void PaintChessVignette(cairo_t* cr, double w, double h) {
    const double tw = w - 60;
    const double th = h - 56;
    PaintTile(cr, w / 2, h / 2 - 4, tw, th, 0.0, palette::kXqBoardLight, palette::kXqBoardDark, 37,
              [&](cairo_t* c) {
                  // The river follows rank 0, so the black pieces stand on the single rank above
                  // it and the red ones on the ranks below, at 108 and 174.
                  PaintChessCorner(c, tw, th, 45, 42, 66, 0,
                                   {{0, 0, "车", false},
                                    {7, 0, "马", false},
                                    {3, 0, "卒", false},
                                    {2, 2, "炮", true},
                                    {4, 1, "兵", true},
                                    {7, 2, "车", true}},
                                   400);
              });
}

void PaintStartVignette(cairo_t* cr, double w, double h) {
    const double pi = std::numbers::pi;
    const double gw = w * 0.56;
    const double gh = h * 0.74;
    PaintTile(cr, w * 0.33, h * 0.5, gw, gh, -4.5 * pi / 180.0, palette::kBoardLight,
              palette::kBoardDark, 41, [&](cairo_t* c) {
                  PaintGomokuCorner(c, gw, gh, 30, 34, 50,
                                    {{2, 0, true},
                                     {3, 1, true},
                                     {4, 2, true},
                                     {5, 3, true},
                                     {6, 4, true},
                                     {4, 1, false},
                                     {5, 2, false},
                                     {3, 3, false},
                                     {7, 3, false}},
                                    true);
              });
    const double cw = w * 0.5;
    const double ch = h * 0.74;
    // At 1120 pixels wide the first tile reaches, before its turn, from 56 to about 683 and this
    // one from 504 to 1064. They overlap, and the order of the two calls puts the chess board on
    // top.
    PaintTile(cr, w * 0.7, h * 0.48, cw, ch, 4.0 * pi / 180.0, palette::kXqBoardLight,
              palette::kXqBoardDark, 43, [&](cairo_t* c) {
                  PaintChessCorner(c, cw, ch, 34, 30, 62, 2,
                                   {{1, 0, "将", false},
                                    {3, 1, "马", false},
                                    {4, 2, "卒", false},
                                    {2, 4, "帅", true},
                                    {4, 3, "炮", true},
                                    {6, 4, "兵", true}},
                                   500);
              });
}

// The face of an unselected choice: cream, raised a little, a fine border.
void PaintOption(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The lip is the strip of the lower shape that the face, shorter by the same amount, leaves
    // uncovered. For a height of 92 it is about 6.4 pixels.
    const double lip = h * 0.07;
    Shapes::SoftShadow(
        cr, [&](cairo_t* c) { Shapes::RoundedRect(c, x + 2, y + 4, w - 4, h - 4, radius); }, 4.0,
        0.0, 2.0, Rgba::Hex(0x3A2410, 0.22));
    Shapes::RoundedRect(cr, x, y + lip, w, h - lip, radius);
    kLine.Use(cr);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, x, y, w, h - lip, radius);
    Shapes::FillVertical(cr, y, y + h - lip, palette::kWhite, kCream.Mix(kTrack, 0.35));
    Shapes::RoundedRect(cr, x + 1, y + 1, w - 2, h - lip - 2, radius - 1);
    kLine.Use(cr);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

// An input box: white, a fine border, a faint shade inside its top edge;
// focused, the border turns jade with a glow around it.
void PaintField(cairo_t* cr, double w, double h, bool focused) {
    // The margin holds the glow. It is the same in both states, so the box keeps its place when
    // the focused picture replaces the plain one.
    const double m = 8.0;
    const double radius = 22.0;
    if (focused) {
        Shapes::SoftShadow(
            cr,
            [&](cairo_t* c) {
                Shapes::RoundedRect(c, m - 2, m - 2, w - 2 * m + 4, h - 2 * m + 4, radius + 2);
            },
            4.0, 0.0, 0.0, kJade.WithAlpha(0.45));
    }
    Shapes::RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, radius);
    palette::kWhite.Use(cr);
    cairo_fill(cr);
    cairo_save(cr);
    Shapes::RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, radius);
    cairo_clip(cr);
    // The strip is a plain rectangle; the clip set just before rounds its upper corners to match
    // the box.
    cairo_rectangle(cr, m, m, w - 2 * m, 14);
    Shapes::FillVertical(cr, m, m + 14, Rgba::Hex(0x6E5C49, 0.12), Rgba::Hex(0x6E5C49, 0.0));
    cairo_restore(cr);
    const double line = focused ? 4.0 : 2.5;
    // The path moves in by half the line width and its radius shrinks as much, so both borders
    // begin at the same outer edge: 4 wide covers 8 to 12, 2.5 wide covers 8 to 10.5.
    Shapes::RoundedRect(cr, m + line / 2, m + line / 2, w - 2 * m - line, h - 2 * m - line,
                        radius - line / 2);
    (focused ? kJade : kLine.Scaled(0.92)).Use(cr);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

// The recessed track of the rule switch: a pill pressed into the page.
void PaintTrack(cairo_t* cr, double w, double h) {
    const double m = 3.0;
    const double radius = 32.0;
    Shapes::RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, radius);
    kTrack.Use(cr);
    cairo_fill(cr);
    cairo_save(cr);
    Shapes::RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, radius);
    cairo_clip(cr);
    // Inner shadow along the top.
    Shapes::SoftShadow(
        cr,
        [&](cairo_t* c) {
            // The shape is a large frame with a pill-shaped hole set 4 pixels low. Clipped to the
            // pill itself, only the band along the top and the soft edge of the blur remain. The
            // 50 pixels of extra size keep the frame's own outer edge away from the picture.
            cairo_rectangle(c, -50, -50, w + 100, h + 100);
            Shapes::RoundedRect(c, m, m + 4, w - 2 * m, h - 2 * m, radius);
            // Makes the pill a hole whichever way the two outlines run. It is set in the callback
            // because the rule has to be on the context that fills this path.
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        },
        4.0, 0.0, 0.0, Rgba::Hex(0x3A2410, 0.28));
    cairo_restore(cr);
    Shapes::RoundedRect(cr, m + 1, m + 1, w - 2 * m - 2, h - 2 * m - 2, radius - 1);
    kLine.Scaled(0.92).Use(cr);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

// A card on the page: cream, rounded, a soft shadow and a fine edge.
void PaintCard(cairo_t* cr, double w, double h) {
    // Room for the shadow, which sits 4 pixels low and so has 10 pixels left beneath it.
    const double m = 14.0;
    const double radius = 30.0;
    Shapes::SoftShadow(
        cr, [&](cairo_t* c) { Shapes::RoundedRect(c, m, m + 4, w - 2 * m, h - 2 * m, radius); },
        7.0, 0.0, 0.0, Rgba::Hex(0x3A2410, 0.22));
    Shapes::RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, radius);
    kCream.Use(cr);
    cairo_fill(cr);
    Shapes::RoundedRect(cr, m + 1, m + 1, w - 2 * m - 2, h - 2 * m - 2, radius - 1);
    palette::kPaperEdge.Use(cr);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

// Gathers what the pictures here have in common. They go to the "Common" set unless the caller
// changes that afterwards.
SpriteSpec Picture(const char* name, int width, int height, SliceBorder border,
                   std::function<void(cairo_t*, double, double)> paint) {
    SpriteSpec s;
    s.name = name;
    s.width = width;
    s.height = height;
    s.border = border;
    s.sets = {"Common"};
    s.paint = std::move(paint);
    return s;
}

}  // namespace

void MenuArt::AddTo(Catalog& catalog) {
    // The vignettes are large and shown once each: pictures of their own.
    for (SpriteSpec s : {Picture("tu_toutu_qipan", 1120, 500, {}, PaintStartVignette),
                         Picture("tu_toutu_wuziqi", 640, 300, {}, PaintGomokuVignette),
                         Picture("xq_tu_toutu", 640, 300, {}, PaintChessVignette)}) {
        // The loop variable is a copy, since the elements of a braced list are const; that is what
        // allows clearing the sets and moving the spec on.
        s.sets.clear();
        catalog.Add(std::move(s));
    }
    catalog.Add(Picture(
        "anniu_bai", 160, 104, {44, 48, 44, 40},
        [](cairo_t* cr, double w, double h) { PaintOption(cr, 6, 4, w - 12, h - 12, 36); }));
    // The slice borders must contain the whole corner, margin plus radius, or stretching would
    // distort it: 8 + 22 = 30 within 36 here, 3 + 32 = 35 within 40 for the track and 14 + 30 = 44
    // within 48 for the card.
    catalog.Add(Picture("tu_shurukuang", 96, 96, {36, 36, 36, 36},
                        [](cairo_t* cr, double w, double h) { PaintField(cr, w, h, false); }));
    catalog.Add(Picture("tu_shurukuang_jiaodian", 96, 96, {36, 36, 36, 36},
                        [](cairo_t* cr, double w, double h) { PaintField(cr, w, h, true); }));
    catalog.Add(Picture("tu_huadao", 160, 100, {40, 40, 40, 40}, PaintTrack));
    catalog.Add(Picture("tu_kapian", 128, 128, {48, 48, 48, 48}, PaintCard));
}

}  // namespace qipan::art
