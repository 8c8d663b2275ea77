#include "RuleArt.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <string>

#include "Palette.h"
#include "PieceArt.h"
#include "Shapes.h"
#include "StoneArt.h"
#include "WoodGrain.h"

namespace qipan::art {

namespace {

struct Rule {
    const char* cn;
    const char* en;
};

const Rule kGomokuRules[] = {
    {"黑白双方轮流在棋盘的交叉点上落子，黑方先行。棋子落下后不能移动。",
     "Black and White take turns placing a stone on an empty point; Black moves first. Stones "
     "never move once placed."},
    {"先在横、竖或斜方向连成五子者获胜。棋盘下满仍未分出胜负则为和棋。",
     "The first to make an unbroken row of five stones, across, down or diagonally, wins. A full "
     "board without five is a draw."},
    {"开启禁手时，黑方不能下三三、四四和长连（六子或以上），否则判负；白方不受限制。",
     "With forbidden moves on, Black may not make a double three, a double four or an overline "
     "of six or more; White has no such limits."},
};

const Rule kXiangqiRules[] = {
    {"红方先行，双方轮流走子。将死对方的将（帅），或使对方无子可走，即获胜。",
     "Red moves first, then the sides take turns. Checkmate the other general, or leave it no "
     "legal move, to win."},
    {"帅（将）只能在九宫内直走一格。双方的将帅不能在同一直线上直接照面。",
     "The general moves one point straight and stays in its palace. The two generals may never "
     "face each other on an open file."},
    {"仕（士）只能在九宫内斜走一格。",
     "The advisor moves one point diagonally and stays in its palace."},
    {"相（象）斜走两格，走“田”字，不能过河；田字中心有子时不能走。",
     "The elephant moves two points diagonally and never crosses the river; a piece on the "
     "point between blocks it."},
    {"马走“日”字：先直走一格再斜走一格；直走的那一格有子时不能走（蹩马腿）。",
     "The horse moves one point straight, then one diagonally outwards; a piece on the first "
     "point blocks it."},
    {"车沿直线行走，格数不限，但不能越过其他棋子。",
     "The chariot moves any number of points along a line, but cannot jump over pieces."},
    {"炮不吃子时走法同车；吃子时必须隔着一个棋子（炮架）跳吃。",
     "The cannon moves like the chariot, but captures by jumping over exactly one piece."},
    {"兵（卒）过河前只能向前走一格；过河后也可以左右走一格，永不后退。",
     "The soldier moves one point forward; once across the river it may also step sideways. It "
     "never moves back."},
};

// The rule text: Chinese above, English below, wrapped to the width.
void PaintRuleText(cairo_t* cr, double w, const Rule& rule) {
    auto paragraph = [&](const char* text, double size, double y, const Rgba& colour) {
        PangoLayout* layout = pango_cairo_create_layout(cr);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
        cairo_font_options_destroy(options);
        pango_layout_context_changed(layout);
        PangoFontDescription* font = pango_font_description_from_string("LXGW WenKai");
        pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
        pango_layout_set_width(layout, static_cast<int>((w - 40) * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_spacing(layout, static_cast<int>(size * 0.35 * PANGO_SCALE));
        pango_layout_set_text(layout, text, -1);
        cairo_move_to(cr, 20, y);
        colour.Use(cr);
        pango_cairo_show_layout(cr, layout);
        int width = 0;
        int height = 0;
        pango_layout_get_pixel_size(layout, &width, &height);
        g_object_unref(layout);
        return y + height;
    };
    const double after = paragraph(rule.cn, 34, 16, palette::kBrown.Scaled(0.8));
    paragraph(rule.en, 24, after + 18, palette::kBrown.Scaled(1.1));
}

// A wooden square with a grid of `cols` x `rows` lines, pitch p, margin m.
void MiniBoard(cairo_t* cr, double w, double h, int cols, int rows, double p, double mx, double my,
               bool river) {
    Shapes::RoundedRect(cr, 0, 0, w, h, 16);
    cairo_save(cr);
    cairo_clip(cr);
    WoodStyle wood;
    wood.light = palette::kBoardLight;
    wood.dark = palette::kBoardDark;
    wood.ringPitch = 60;
    wood.ringWarp = 40;
    wood.rings = 0.25;
    wood.seed = static_cast<std::uint64_t>(cols * 31 + rows);
    WoodGrain::Paint(cr, 0, 0, static_cast<int>(w), static_cast<int>(h), wood);
    cairo_restore(cr);
    palette::kInk.WithAlpha(0.9).Use(cr);
    cairo_set_line_width(cr, 2.0);
    for (int j = 0; j < rows; ++j) {
        cairo_move_to(cr, mx, my + j * p);
        cairo_line_to(cr, mx + (cols - 1) * p, my + j * p);
    }
    for (int k = 0; k < cols; ++k) {
        const bool edge = k == 0 || k == cols - 1;
        if (river && !edge) {
            cairo_move_to(cr, mx + k * p, my);
            cairo_line_to(cr, mx + k * p, my + 4 * p);
            cairo_move_to(cr, mx + k * p, my + 5 * p);
            cairo_line_to(cr, mx + k * p, my + (rows - 1) * p);
        } else {
            cairo_move_to(cr, mx + k * p, my);
            cairo_line_to(cr, mx + k * p, my + (rows - 1) * p);
        }
    }
    if (river) {
        for (int top : {0, 7}) {
            cairo_move_to(cr, mx + 3 * p, my + top * p);
            cairo_line_to(cr, mx + 5 * p, my + (top + 2) * p);
            cairo_move_to(cr, mx + 5 * p, my + top * p);
            cairo_line_to(cr, mx + 3 * p, my + (top + 2) * p);
        }
    }
    cairo_stroke(cr);
}

void Dot(cairo_t* cr, double x, double y, double r, const Rgba& c) {
    Shapes::Circle(cr, x, y, r);
    c.Use(cr);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

void Cross(cairo_t* cr, double x, double y, double a) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x - a, y - a);
    cairo_line_to(cr, x + a, y + a);
    cairo_move_to(cr, x + a, y - a);
    cairo_line_to(cr, x - a, y + a);
    Rgba::Hex(0xD9281E).Use(cr);
    cairo_set_line_width(cr, 6.0);
    cairo_stroke(cr);
}

// A Chinese chess piece on the mini board.
struct Placed {
    int x, y;
    const char* glyph;
    bool red;
};
struct Scene {
    std::vector<Placed> pieces;
    std::vector<std::pair<int, int>> moves;    // green dots
    std::vector<std::pair<int, int>> blocked;  // red crosses
};

const Scene kXiangqiScenes[] = {
    {{{4, 9, "帅", true}, {4, 0, "将", false}, {0, 9, "车", true}, {1, 0, "马", false}}, {}, {}},
    {{{4, 8, "帅", true}}, {{4, 7}, {3, 8}, {5, 8}, {4, 9}}, {}},
    {{{4, 8, "仕", true}}, {{3, 7}, {5, 7}, {3, 9}, {5, 9}}, {}},
    {{{4, 7, "相", true}, {3, 6, "兵", true}}, {{6, 5}, {2, 9}, {6, 9}}, {{2, 5}}},
    {{{4, 4, "马", true}, {4, 3, "卒", false}},
     {{2, 3}, {6, 3}, {2, 5}, {6, 5}, {3, 6}, {5, 6}},
     {{3, 2}, {5, 2}}},
    {{{1, 7, "车", true}, {1, 3, "卒", false}},
     {{1, 6},
      {1, 5},
      {1, 4},
      {1, 3},
      {1, 8},
      {1, 9},
      {0, 7},
      {2, 7},
      {3, 7},
      {4, 7},
      {5, 7},
      {6, 7},
      {7, 7},
      {8, 7}},
     {}},
    {{{1, 7, "炮", true}, {1, 4, "兵", true}, {1, 1, "马", false}},
     {{1, 6}, {1, 5}, {1, 1}, {1, 8}, {1, 9}, {0, 7}, {2, 7}, {3, 7}},
     {}},
    {{{2, 6, "兵", true}, {6, 4, "兵", true}}, {{2, 5}, {6, 3}, {5, 4}, {7, 4}}, {}},
};

struct Stones {
    std::vector<std::pair<int, int>> black, white;
    std::vector<std::pair<int, int>> highlight;  // five in a row
    std::vector<std::pair<int, int>> forbidden;
};

const Stones kGomokuScenes[] = {
    {{{4, 4}, {5, 3}}, {{3, 5}, {5, 5}}, {}, {}},
    {{{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}},
     {{3, 2}, {4, 3}, {2, 5}, {5, 4}},
     {{2, 2}, {6, 6}},
     {}},
    {{{2, 4}, {3, 4}, {4, 2}, {4, 3}}, {{6, 6}, {1, 1}, {6, 2}}, {}, {{4, 4}}},
};

}  // namespace

void RuleArt::AddTo(Catalog& catalog) {
    auto text = [&](const std::string& name, const Rule& rule, const std::string& set) {
        SpriteSpec s;
        s.name = name;
        s.width = 640;
        s.height = 300;
        s.sets = {set};
        s.paint = [rule](cairo_t* cr, double w, double) { PaintRuleText(cr, w, rule); };
        catalog.Add(std::move(s));
    };
    int n = 0;
    for (const Rule& r : kGomokuRules) {
        text("tu_guize_wuziqi_" + std::to_string(++n), r, "Gomoku");
    }
    n = 0;
    for (const Rule& r : kXiangqiRules) {
        text("xq_tu_guize_" + std::to_string(++n), r, "cnChess");
    }
    // Gomoku illustrations: a 9 x 9 corner of the board.
    n = 0;
    for (const Stones& st : kGomokuScenes) {
        SpriteSpec s;
        s.name = "tu_guize_qipan_" + std::to_string(++n);
        s.width = 600;
        s.height = 600;
        s.image = false;
        s.texture = true;
        s.paint = [st](cairo_t* cr, double w, double h) {
            const double p = 66;
            const double m = (w - 8 * p) / 2;
            MiniBoard(cr, w, h, 9, 9, p, m, m, false);
            auto at = [&](int v) { return m + v * p; };
            for (const auto& [x, y] : st.black) {
                StoneArt::PaintStone(cr, at(x), at(y), p * 0.46, true);
            }
            for (const auto& [x, y] : st.white) {
                StoneArt::PaintStone(cr, at(x), at(y), p * 0.46, false);
            }
            if (st.highlight.size() == 2) {
                cairo_move_to(cr, at(st.highlight[0].first), at(st.highlight[0].second));
                cairo_line_to(cr, at(st.highlight[1].first), at(st.highlight[1].second));
                Rgba::Hex(0xFFC93C, 0.85).Use(cr);
                cairo_set_line_width(cr, 8.0);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
            }
            for (const auto& [x, y] : st.forbidden) {
                Cross(cr, at(x), at(y), p * 0.22);
            }
        };
        catalog.Add(std::move(s));
    }
    // Chinese chess illustrations: the whole board, small.
    n = 0;
    for (const Scene& sc : kXiangqiScenes) {
        SpriteSpec s;
        s.name = "xq_tu_guize_qipan_" + std::to_string(++n);
        s.width = 600;
        s.height = 660;
        s.image = false;
        s.texture = true;
        s.paint = [sc](cairo_t* cr, double w, double h) {
            const double p = 62;
            const double mx = (w - 8 * p) / 2;
            const double my = (h - 9 * p) / 2;
            MiniBoard(cr, w, h, 9, 10, p, mx, my, true);
            for (const auto& [x, y] : sc.moves) {
                Dot(cr, mx + x * p, my + y * p, 10, Rgba::Hex(0x3DAA5C));
            }
            for (const Placed& pc : sc.pieces) {
                PieceArt::PaintPiece(cr, mx + pc.x * p, my + pc.y * p - 2, p * 0.47, pc.glyph,
                                     pc.red, static_cast<std::uint64_t>(pc.x * 10 + pc.y));
            }
            for (const auto& [x, y] : sc.blocked) {
                Cross(cr, mx + x * p, my + y * p, 12);
            }
        };
        catalog.Add(std::move(s));
    }
}

}  // namespace qipan::art
