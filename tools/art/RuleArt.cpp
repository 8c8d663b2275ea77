/*
 * Turns the rule texts JSON into catalog entries: for each rule an English and a Chinese text
 * picture, then one illustration of a board. AddTo reads and checks the file, measures each text
 * to size its picture, and looks the board name up in a table of scenes for the game. Nothing is
 * painted there; each entry carries a closure that owns its text or scene and paints when it is
 * called. The two board painters share the wood, grid, dot, cross, arrow and star helpers, and
 * draw in layers, so the order of their calls decides what covers what.
 */
#include "RuleArt.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Palette.h"
#include "PieceArt.h"
#include "Shapes.h"
#include "StoneArt.h"
#include "TextPainter.h"
#include "WoodGrain.h"

namespace qipan::art {

namespace {

// Width of every text picture in pixels; only the height varies with the text. With the margin on
// both sides, lines wrap at 640 - 32 = 608 pixels.
constexpr double kTextWidth = 640.0;
constexpr double kMargin = 16.0;

// Layouts are GObjects, so the owning pointer has to release them with g_object_unref instead of
// delete.
struct LayoutFree {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};

// A wrapped paragraph of kai script; its height in pixels.
std::unique_ptr<PangoLayout, LayoutFree> Paragraph(cairo_t* cr, const std::string& text,
                                                   double size) {
    std::unique_ptr<PangoLayout, LayoutFree> layout(pango_cairo_create_layout(cr));
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting is off for outlines and metrics, so glyph advances are not rounded to whole pixels
    // and line breaks do not hinge on such rounding.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout.get()), options);
    cairo_font_options_destroy(options);
    // The layout was created before its context got the new font options, so it must be told to
    // drop anything it worked out from the old ones.
    pango_layout_context_changed(layout.get());
    PangoFontDescription* font = pango_font_description_from_string("LXGW WenKai");
    // An absolute size is in device units, so `size` means pixels and does not depend on a DPI
    // setting. Pango counts in 1/PANGO_SCALE units, hence the factor.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_width(layout.get(),
                           static_cast<int>((kTextWidth - 2 * kMargin) * PANGO_SCALE));
    // Breaks between words where it can, and inside a word only when the word alone is wider than
    // the line.
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    // Extra gap between lines, 0.4 of the type size: 12.8 pixels for the Chinese size of 32.
    pango_layout_set_spacing(layout.get(), static_cast<int>(size * 0.4 * PANGO_SCALE));
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

// Both the measuring and the painting code take the size from here; if they differed, the text
// would no longer fit the height reserved for it.
double TextSize(bool chinese) {
    return chinese ? 32.0 : 27.0;
}

// Finds the height of a text picture by laying the text out for real, with the same Paragraph call
// that PaintText uses. Nothing is drawn, so a 1 x 1 surface is enough to get a cairo context. The
// result includes the top and bottom margins: a paragraph 120 pixels high gives 152.
int TextHeight(const std::string& text, bool chinese) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s);
    int h = 0;
    {
        // The inner scope releases the layout before the cairo context it was made from is
        // destroyed.
        auto layout = Paragraph(cr, text, TextSize(chinese));
        int w = 0;
        pango_layout_get_pixel_size(layout.get(), &w, &h);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return h + static_cast<int>(2 * kMargin);
}

// Pango puts the top left corner of the layout at the current point, so moving to the margin
// leaves the same border that TextHeight added.
void PaintText(cairo_t* cr, const std::string& text, bool chinese) {
    auto layout = Paragraph(cr, text, TextSize(chinese));
    cairo_move_to(cr, kMargin, kMargin);
    palette::kBrown.Scaled(0.75).Use(cr);
    pango_cairo_show_layout(cr, layout.get());
}

// The small boards the illustrations are drawn on.
struct Grid {
    // Counts of lines, not of squares: columns run 0 to cols - 1 from the left, rows 0 to rows - 1
    // from the top. The defaults fit Chinese chess; PaintGomoku sets both to 15. X and Y give the
    // pixel position of a crossing, where pieces and stones stand.
    int cols = 9;
    int rows = 10;
    double pitch = 60.0;
    double left = 0.0;
    double top = 0.0;
    double X(int k) const { return left + k * pitch; }
    double Y(int j) const { return top + j * pitch; }
};

// Paints the shadow first, then the board over it. The shadow's shape is 4 pixels in from each
// side and lies lower than the board, so mostly its blurred edge shows, more below than above.
void Wood(cairo_t* cr, double x, double y, double w, double h, std::uint64_t seed) {
    Shapes::SoftShadow(
        cr, [&](cairo_t* c) { Shapes::RoundedRect(c, x + 4, y + 6, w - 8, h - 8, 16); }, 8.0, 0, 0,
        Rgba::Hex(0x2A1808, 0.4));
    // The clip gives the grain its rounded corners. It must stay inside this save and restore, or
    // everything drawn on the board later would be cut by it too.
    cairo_save(cr);
    Shapes::RoundedRect(cr, x, y, w, h, 16);
    cairo_clip(cr);
    WoodStyle wood;
    wood.light = palette::kBoardLight;
    wood.dark = palette::kBoardDark;
    wood.ringPitch = 60;
    wood.ringWarp = 40;
    wood.rings = 0.25;
    wood.seed = seed;
    WoodGrain::Paint(cr, static_cast<int>(x), static_cast<int>(y), static_cast<int>(w),
                     static_cast<int>(h), wood);
    cairo_restore(cr);
}

// Collects all the thin lines in one path and strokes it once, so that the slightly transparent
// ink does not get darker where lines cross. The heavier frame is a second stroke on top.
void GridLines(cairo_t* cr, const Grid& g, bool xiangqi) {
    palette::kInk.WithAlpha(0.9).Use(cr);
    cairo_set_line_width(cr, 2.0);
    for (int j = 0; j < g.rows; ++j) {
        cairo_move_to(cr, g.X(0), g.Y(j));
        cairo_line_to(cr, g.X(g.cols - 1), g.Y(j));
    }
    for (int k = 0; k < g.cols; ++k) {
        // In Chinese chess the inner files stop at the river, between rows 4 and 5, and go on
        // below it; the two outermost files run through.
        const bool split = xiangqi && k != 0 && k != g.cols - 1;
        cairo_move_to(cr, g.X(k), g.Y(0));
        cairo_line_to(cr, g.X(k), g.Y(split ? 4 : g.rows - 1));
        if (split) {
            cairo_move_to(cr, g.X(k), g.Y(5));
            cairo_line_to(cr, g.X(k), g.Y(g.rows - 1));
        }
    }
    if (xiangqi) {
        // The diagonals of the two palaces: files 3 to 5, on rows 0 to 2 and rows 7 to 9.
        for (int top : {0, 7}) {
            cairo_move_to(cr, g.X(3), g.Y(top));
            cairo_line_to(cr, g.X(5), g.Y(top + 2));
            cairo_move_to(cr, g.X(5), g.Y(top));
            cairo_line_to(cr, g.X(3), g.Y(top + 2));
        }
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4.0);
    cairo_rectangle(cr, g.X(0), g.Y(0), g.X(g.cols - 1) - g.X(0), g.Y(g.rows - 1) - g.Y(0));
    cairo_stroke(cr);
}

void Dot(cairo_t* cr, double x, double y, double r) {
    Shapes::Circle(cr, x, y, r);
    Rgba::Hex(0x3DAA5C).Use(cr);
    // Keeps the circle as the current path, so the white rim can be stroked along the same edge.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

// Draws the same two strokes twice, 10 pixels wide in white and then 6 wide in red, which leaves a
// white edge of 2 pixels that sets the cross off from pieces and wood. `a` is half the width of
// the cross.
void Cross(cairo_t* cr, double x, double y, double a) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, x - a, y - a);
        cairo_line_to(cr, x + a, y + a);
        cairo_move_to(cr, x + a, y - a);
        cairo_line_to(cr, x - a, y + a);
        if (pass == 0) {
            cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
            cairo_set_line_width(cr, 10.0);
        } else {
            Rgba::Hex(0xD9281E).Use(cr);
            cairo_set_line_width(cr, 6.0);
        }
        cairo_stroke(cr);
    }
}

// An arrow from (x0, y0) to (x1, y1), bowed by `bend` (0 = straight).
void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double bend,
           const Rgba& colour) {
    // The control point is the middle of the line, pushed sideways by `bend` times its length. The
    // cannon's arrow in rule_board_cnchess_6 goes straight up 5 rows of 62 pixels, so y1 - y0 is
    // -310 and a bend of 0.35 moves the point 108.5 pixels to the right. A negative bend bows to
    // the other side.
    const double mx = (x0 + x1) / 2 - (y1 - y0) * bend;
    const double my = (y0 + y1) / 2 + (x1 - x0) * bend;
    // A curve arrives along the line from its last control point, so this is the direction the
    // head must point in.
    const double angle = std::atan2(y1 - my, x1 - mx);
    const double head = 18.0;
    // The shaft stops 10.8 pixels before the tip, inside the head; otherwise its thick round end
    // would stick out past the point.
    const double ex = x1 - std::cos(angle) * head * 0.6;
    const double ey = y1 - std::sin(angle) * head * 0.6;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, mx, my, mx, my, ex, ey);
    colour.Use(cr);
    cairo_set_line_width(cr, 6.0);
    cairo_stroke(cr);
    cairo_move_to(cr, x1, y1);
    // The head is a triangle with its tip exactly on the target and its sides 0.45 radians either
    // way from the arrival direction.
    cairo_line_to(cr, x1 - std::cos(angle - 0.45) * head, y1 - std::sin(angle - 0.45) * head);
    cairo_line_to(cr, x1 - std::cos(angle + 0.45) * head, y1 - std::sin(angle + 0.45) * head);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Three stars in a row, 70 pixels apart, the middle one larger and 12 pixels higher. Each has a
// dark copy 3 pixels lower, drawn first, as its shadow.
void Stars(cairo_t* cr, double cx, double cy) {
    for (int i = 0; i < 3; ++i) {
        const double x = cx + (i - 1) * 70.0;
        const double y = cy + (i == 1 ? -8.0 : 4.0);
        const double r = i == 1 ? 32.0 : 26.0;
        Shapes::Star(cr, x, y + 3, r, r * 0.47, 5);
        Rgba::Hex(0x8A5A12, 0.6).Use(cr);
        cairo_fill(cr);
        Shapes::Star(cr, x, y, r, r * 0.47, 5);
        Shapes::FillVertical(cr, y - r, y + r, Rgba::Hex(0xFFF1A6), Rgba::Hex(0xF2A82A));
    }
}

// ---- Chinese chess ----

struct Piece {
    // Crossing on the board: x is the file from the left, 0 to 8, and y the row from the top, 0 to
    // 9.
    int x, y;
    // Not owned: the scenes and StartPosition point it at string literals, which outlive every
    // copy of the piece.
    const char* glyph;
    bool red;
};

// One Chinese chess illustration as plain data. The table below fills it by position, so adding,
// removing or reordering a field changes the meaning of its entries.
struct XqScene {
    std::vector<Piece> pieces;
    std::vector<std::pair<int, int>> dots;
    std::vector<std::pair<int, int>> crosses;
    // Arrows: from, to, bend.
    struct Move {
        int x0, y0, x1, y1;
        double bend;
    };
    // Drawn above the pieces, unlike the rays in `lines`, which run beneath them.
    std::vector<Move> arrows;
    std::vector<std::pair<int, int>> lines;  // rays from the first piece: dx, dy
    // When set, the full opening position is drawn in place of `pieces`.
    bool startPosition = false;
    bool labels = false;
    bool stars = false;
};

// The 32 pieces of the opening, black on the top rows and red on the bottom ones, with the glyphs
// that differ between the sides taken from two lists.
std::vector<Piece> StartPosition() {
    std::vector<Piece> p;
    const char* red[] = {"车", "马", "相", "仕", "帅", "仕", "相", "马", "车"};
    const char* black[] = {"车", "马", "象", "士", "将", "士", "象", "马", "车"};
    for (int k = 0; k < 9; ++k) {
        p.push_back({k, 9, red[k], true});
        p.push_back({k, 0, black[k], false});
    }
    for (int k : {1, 7}) {
        p.push_back({k, 7, "炮", true});
        p.push_back({k, 2, "炮", false});
    }
    for (int k = 0; k < 9; k += 2) {
        p.push_back({k, 6, "兵", true});
        p.push_back({k, 3, "卒", false});
    }
    return p;
}

// Scenes by board name, built on the first call and constant afterwards. Coordinates are crossings
// with red at the bottom; dots mark points a piece may go to, crosses points it may not. In
// rule_board_cnchess_4 the horse at (4, 5) has a soldier right above it at (4, 4), which blocks
// both jumps that start upwards: (3, 3) and (5, 3) get crosses and the other six targets dots.
const std::map<std::string, XqScene>& XqScenes() {
    static const std::map<std::string, XqScene> scenes = {
        {"rule_board_cnchess_1", {{}, {}, {}, {}, {}, true, true, false}},
        {"rule_board_cnchess_2",
         {{{4, 1, "将", false}, {4, 9, "帅", true}, {3, 9, "仕", true}, {5, 9, "仕", true}},
          {{4, 0}, {3, 1}, {5, 1}, {4, 2}},
          {},
          {{4, 9, 4, 8, 0.0}, {3, 9, 4, 8, 0.15}, {5, 9, 4, 8, -0.15}},
          {}}},
        {"rule_board_cnchess_3",
         {{{4, 7, "相", true}, {5, 6, "兵", true}}, {{2, 9}, {6, 9}, {2, 5}}, {{6, 5}}, {}, {}}},
        {"rule_board_cnchess_4",
         {{{4, 5, "马", true}, {4, 4, "卒", false}},
          {{2, 4}, {6, 4}, {2, 6}, {6, 6}, {3, 7}, {5, 7}},
          {{3, 3}, {5, 3}},
          {},
          {}}},
        {"rule_board_cnchess_5",
         {{{1, 7, "车", true}, {1, 3, "卒", false}, {6, 7, "马", true}},
          {{1, 6}, {1, 5}, {1, 4}, {1, 3}, {1, 8}, {1, 9}, {0, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}},
          {},
          {},
          {{0, -1}, {0, 1}, {-1, 0}, {1, 0}}}},
        {"rule_board_cnchess_6",
         {{{1, 7, "炮", true}, {1, 4, "兵", true}, {1, 2, "马", false}},
          {{1, 6}, {1, 5}, {1, 8}, {1, 9}, {0, 7}, {2, 7}, {3, 7}},
          {},
          {{1, 7, 1, 2, 0.35}},
          {}}},
        {"rule_board_cnchess_7",
         {{{2, 6, "兵", true}, {6, 4, "兵", true}}, {{2, 5}, {6, 3}, {5, 4}, {7, 4}}, {}, {}, {}}},
        {"rule_board_cnchess_8",
         {{{4, 0, "将", false}, {4, 2, "车", true}, {7, 1, "马", true}, {3, 9, "帅", true}},
          {},
          {{3, 0}, {5, 0}, {4, 1}},
          {},
          {}}},
        {"rule_board_cnchess_9",
         {{{4, 0, "将", false}, {0, 2, "车", true}, {7, 1, "马", true}, {3, 9, "帅", true}},
          {},
          {},
          {{0, 2, 4, 2, 0.0}},
          {},
          false,
          false,
          true}},
    };
    return scenes;
}

// Paints from the bottom up: wood, grid, labels, rays, dots, pieces, crosses, arrows, stars. A dot
// on an occupied point therefore disappears under the piece, while a cross stays visible on it.
void PaintXiangqi(cairo_t* cr, double w, double h, const XqScene& sc) {
    // The strip kept for the stars. AddTo makes such pictures 100 pixels higher, so the board
    // itself has the same size with or without them.
    const double top = sc.stars ? 100.0 : 0.0;
    Wood(cr, 6, top + 6, w - 12, h - top - 12, 29);
    Grid g;
    g.pitch = 62.0;
    // Centres the grid: 8 gaps of 62 are 496 pixels, which leaves 52 on each side of a picture 600
    // wide.
    g.left = (w - 8 * g.pitch) / 2;
    g.top = top + (h - top - 9 * g.pitch) / 2;
    GridLines(cr, g, true);
    const std::vector<Piece> pieces = sc.startPosition ? StartPosition() : sc.pieces;
    if (sc.labels) {
        // The two palaces tinted, the river named.
        for (int top9 : {0, 7}) {
            cairo_rectangle(cr, g.X(3), g.Y(top9), 2 * g.pitch, 2 * g.pitch);
            Rgba::Hex(0xF2B33D, 0.22).Use(cr);
            cairo_fill(cr);
        }
        TextStyle river;
        river.size = 34;
        river.color = palette::kInk.WithAlpha(0.85);
        river.letterSpacing = 16;
        // The words sit centred on files 2 and 6, in the gap that GridLines leaves open between
        // rows 4 and 5.
        TextPainter::Draw(cr, "楚河", (g.X(1) + g.X(3)) / 2, (g.Y(4) + g.Y(5)) / 2, river);
        TextPainter::Draw(cr, "汉界", (g.X(5) + g.X(7)) / 2, (g.Y(4) + g.Y(5)) / 2, river);
    }
    for (const auto& [dx, dy] : sc.lines) {
        // A ray from the first piece to the board's edge or the first piece met.
        const Piece& from = sc.pieces.front();
        int x = from.x;
        int y = from.y;
        // Steps one crossing at a time and stops at the edge or on the first occupied crossing.
        // For the chariot at (1, 7) in rule_board_cnchess_5, the ray upwards ends on the soldier
        // at (1, 3), and the one to the right on the horse at (6, 7).
        while (true) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || nx > 8 || ny < 0 || ny > 9) {
                break;
            }
            // The step is taken before the test for a piece, so the ray reaches the blocking piece
            // instead of stopping one crossing short.
            x = nx;
            y = ny;
            bool hit = false;
            for (const Piece& p : pieces) {
                hit = hit || (p.x == x && p.y == y);
            }
            if (hit) {
                break;
            }
        }
        cairo_move_to(cr, g.X(from.x), g.Y(from.y));
        cairo_line_to(cr, g.X(x), g.Y(y));
        Rgba::Hex(0x3DAA5C, 0.45).Use(cr);
        cairo_set_line_width(cr, 10.0);
        cairo_stroke(cr);
    }
    for (const auto& [x, y] : sc.dots) {
        Dot(cr, g.X(x), g.Y(y), 10);
    }
    for (const Piece& p : pieces) {
        // The last argument differs for every crossing, since y stays below 10: it runs from 1 at
        // (0, 0) to 90 at (8, 9), and is the same each time the picture is made.
        PieceArt::PaintPiece(cr, g.X(p.x), g.Y(p.y) - 2, g.pitch * 0.46, p.glyph, p.red,
                             static_cast<std::uint64_t>(p.x * 10 + p.y + 1));
    }
    for (const auto& [x, y] : sc.crosses) {
        Cross(cr, g.X(x), g.Y(y), 12);
    }
    for (const XqScene::Move& m : sc.arrows) {
        Arrow(cr, g.X(m.x0), g.Y(m.y0), g.X(m.x1), g.Y(m.y1), m.bend, Rgba::Hex(0x2F8FE0, 0.9));
    }
    if (sc.stars) {
        Stars(cr, w / 2, 52);
    }
}

// ---- Gomoku ----

struct GoScene {
    // Like XqScene, this is filled by position in the table below, so the order of the fields
    // matters.
    std::vector<std::pair<int, int>> black, white;
    // Drawn only when it holds exactly two points, the two ends of the line.
    std::vector<std::pair<int, int>> five;     // ends of a highlighted line
    std::vector<std::pair<int, int>> crosses;  // forbidden points
    std::vector<std::pair<int, int>> marks;    // rings
    // Numbered moves: x, y, number (odd black, even white).
    std::vector<std::tuple<int, int, int>> numbered;
    bool stars = false;
};

// Scenes by board name on a 15 x 15 grid, with (7, 7) as the centre. In rule_board_gomoku_3 a
// black stone on (7, 7) would join (5, 7) and (6, 7) in the row and (7, 5) and (7, 6) in the
// column, making two threes at once, so that point carries the cross.
const std::map<std::string, GoScene>& GoScenes() {
    static const std::map<std::string, GoScene> scenes = {
        {"rule_board_gomoku_1", {{{7, 7}}, {}, {}, {}, {{7, 7}}, {}}},
        {"rule_board_gomoku_2",
         {{{4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 6}, {3, 8}},
          {{5, 4}, {6, 5}, {4, 6}, {9, 8}, {7, 9}, {3, 4}},
          {{4, 4}, {8, 8}},
          {},
          {},
          {}}},
        {"rule_board_gomoku_3",
         {{{5, 7}, {6, 7}, {7, 5}, {7, 6}, {10, 10}},
          {{9, 4}, {4, 10}, {10, 8}, {3, 5}},
          {},
          {{7, 7}},
          {},
          {}}},
        // A four-three: 1 makes a four and an open three, 3 an open four, 5 five.
        {"rule_board_gomoku_4",
         {{{4, 7}, {5, 7}, {6, 7}, {7, 5}, {7, 6}},
          {{3, 7}, {8, 8}, {6, 6}, {5, 8}, {9, 5}},
          {},
          {},
          {},
          {{7, 7, 1}, {8, 7, 2}, {7, 8, 3}, {7, 4, 4}, {7, 9, 5}},
          true}},
    };
    return scenes;
}

// Same layering as PaintXiangqi: the stones cover the grid, and the highlight, crosses and rings
// come after the stones so that they stay visible on them.
void PaintGomoku(cairo_t* cr, double w, double h, const GoScene& sc) {
    const double top = sc.stars ? 100.0 : 0.0;
    Wood(cr, 6, top + 6, w - 12, h - top - 12, 17);
    Grid g;
    g.cols = 15;
    g.rows = 15;
    g.pitch = 38.0;
    g.left = (w - 14 * g.pitch) / 2;
    g.top = top + (h - top - 14 * g.pitch) / 2;
    GridLines(cr, g, false);
    palette::kInk.Use(cr);
    for (int x : {3, 7, 11}) {
        for (int y : {3, 7, 11}) {
            // Keeps a point when both coordinates are 7 or neither is: the centre and the four
            // corner points, 5 of the 9 tried.
            if ((x == 7) == (y == 7)) {
                Shapes::Circle(cr, g.X(x), g.Y(y), 4.5);
                cairo_fill(cr);
            }
        }
    }
    const double r = g.pitch * 0.46;
    for (const auto& [x, y] : sc.black) {
        StoneArt::PaintStone(cr, g.X(x), g.Y(y), r, true);
    }
    for (const auto& [x, y] : sc.white) {
        StoneArt::PaintStone(cr, g.X(x), g.Y(y), r, false);
    }
    for (const auto& [x, y, n] : sc.numbered) {
        // Odd numbers are black's moves and even ones white's; the digit takes the opposite colour
        // so it can be read on its stone.
        const bool black = n % 2 == 1;
        StoneArt::PaintStone(cr, g.X(x), g.Y(y), r, black);
        TextStyle digit;
        digit.bold = true;
        digit.size = 22;
        digit.color = black ? palette::kWhite : palette::kBlack;
        TextPainter::Draw(cr, std::to_string(n), g.X(x), g.Y(y), digit);
    }
    if (sc.five.size() == 2) {
        cairo_move_to(cr, g.X(sc.five[0].first), g.Y(sc.five[0].second));
        cairo_line_to(cr, g.X(sc.five[1].first), g.Y(sc.five[1].second));
        Rgba::Hex(0xFFC93C, 0.9).Use(cr);
        cairo_set_line_width(cr, 7.0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    for (const auto& [x, y] : sc.crosses) {
        Cross(cr, g.X(x), g.Y(y), 10);
    }
    for (const auto& [x, y] : sc.marks) {
        // Larger than a stone, so the ring surrounds it: 17.48 x 1.3 is a radius of about 22.7
        // pixels.
        Shapes::Circle(cr, g.X(x), g.Y(y), r * 1.3);
        Rgba::Hex(0x38B6FF).Use(cr);
        cairo_set_line_width(cr, 5.0);
        cairo_stroke(cr);
    }
    if (sc.stars) {
        Stars(cr, w / 2, 52);
    }
}

// Returns a required text field, or throws an error that starts with `where`. The check must come
// first, because reading a missing key from a constant JSON object is not allowed. A row that is
// not an object fails the same check.
std::string Field(const nlohmann::json& row, const char* key, const std::string& where) {
    if (!row.contains(key) || !row[key].is_string()) {
        throw std::runtime_error(where + ": a rule without the text field \"" + key + "\"");
    }
    return row[key].get<std::string>();
}

}  // namespace

// Entries go into the catalog as the rows are read, so when a later row throws, those of the
// earlier rows are already there.
void RuleArt::AddTo(Catalog& catalog, const std::filesystem::path& ruleTexts) {
    if (ruleTexts.empty()) {
        return;
    }
    std::ifstream in(ruleTexts);
    if (!in) {
        throw std::runtime_error("cannot read the rule texts " + ruleTexts.string());
    }
    // With exceptions turned off, a syntax error gives a discarded value. That is not an object,
    // so the test below reports bad syntax and a wrong top level alike.
    const nlohmann::json all = nlohmann::json::parse(in, nullptr, false);
    if (!all.is_object()) {
        throw std::runtime_error(ruleTexts.string() + ": not a JSON object of games");
    }
    for (auto game = all.begin(); game != all.end(); ++game) {
        // Key "2" selects Chinese chess; any other key is handled as Gomoku, both for the sprite
        // set and for the scenes.
        const bool xiangqi = game.key() == "2";
        if (!game->is_array()) {
            throw std::runtime_error(ruleTexts.string() + ": game " + game.key() +
                                     " is not a list of rules");
        }
        for (const nlohmann::json& row : *game) {
            const std::string where = ruleTexts.string() + " game " + game.key();
            const std::string picture = Field(row, "picture", where);
            const std::string board = Field(row, "board", where);
            for (bool cn : {false, true}) {
                const std::string text = Field(row, cn ? "CN" : "EN", where);
                SpriteSpec s;
                s.name = cn ? picture + "_CN" : picture;
                s.width = static_cast<int>(kTextWidth);
                // Must get the same text and language flag as the paint closure below, or the
                // paragraph would not match its picture's height.
                s.height = TextHeight(text, cn);
                s.sets = {xiangqi ? "cnChess" : "Gomoku"};
                // Captures by value: the JSON and this loop's strings are gone by the time the
                // catalog's entries are painted.
                s.paint = [text, cn](cairo_t* cr, double, double) { PaintText(cr, text, cn); };
                catalog.Add(std::move(s));
            }
            SpriteSpec b;
            b.name = board;
            // Illustrations are written as textures only and belong to no sprite set.
            b.image = false;
            b.texture = true;
            if (xiangqi) {
                const auto found = XqScenes().find(board);
                // A board name without a scene is not an error; it gives an empty board with its
                // grid. The scene is copied so that the closure owns it.
                const XqScene scene = found != XqScenes().end() ? found->second : XqScene{};
                b.width = 600;
                b.height = scene.stars ? 760 : 660;
                b.paint = [scene](cairo_t* cr, double w, double h) {
                    PaintXiangqi(cr, w, h, scene);
                };
            } else {
                const auto found = GoScenes().find(board);
                const GoScene scene = found != GoScenes().end() ? found->second : GoScene{};
                b.width = 600;
                b.height = scene.stars ? 700 : 600;
                b.paint = [scene](cairo_t* cr, double w, double h) {
                    PaintGomoku(cr, w, h, scene);
                };
            }
            catalog.Add(std::move(b));
        }
    }
}

}  // namespace qipan::art
