/*
 * Builds nine banner pictures that announce how a game ended, each registered as an English and
 * Chinese pair. One table holds the wording, mood, colour and emblem, and a single painter lambda
 * turns a row into a picture. It works from back to front: rays by mood, the ribbon, an optional
 * piece or stone, then the caption, since later layers cover earlier ones.
 */
#include "ResultArt.h"

#include <cmath>
#include <numbers>

#include "LabelArt.h"
#include "Palette.h"
#include "Shapes.h"
#include "StoneArt.h"

namespace qipan::art {

namespace {

constexpr double kPi = std::numbers::pi;

// Mood decides only the rays behind the ribbon: strong gold for Win, paler and shorter for Even,
// none for Lose.
enum class Mood { Win, Lose, Even };

// Sixteen wedges sit pi/8 (22.5 degrees) apart, each 0.18 radians (about 10 degrees) wide, so gaps
// stay between them. They gather in one path, filled once with a gradient that fades to
// transparent at r, so the tips show no hard edge.
void Rays(cairo_t* cr, double cx, double cy, double r, const Rgba& colour) {
    for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a - 0.09, a + 0.09);
        cairo_close_path(cr);
    }
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    colour.AddStop(p, 0.0);
    colour.WithAlpha(0.0).AddStop(p, 1.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // cairo_set_source took its own reference, so this releases only the one made above.
    cairo_pattern_destroy(p);
}

// The tails come first so that the face hides their inner ends: at w = 640 the left tail spans x
// 10 to 100 and the face starts at 70. With h = 300 the face covers y 126 to 246, while the tails
// hang lower, 142 to 260.
void Banner(cairo_t* cr, double w, double h, const Rgba& colour) {
    const double top = h * 0.42;
    const double bottom = h * 0.82;
    for (int side : {-1, 1}) {
        const double x = side < 0 ? 10.0 : w - 10.0;
        cairo_move_to(cr, x, top + 16);
        cairo_line_to(cr, x - side * 90.0, top + 16);
        cairo_line_to(cr, x - side * 90.0, bottom + 14);
        cairo_line_to(cr, x, bottom + 14);
        cairo_line_to(cr, x - side * 32.0, (top + bottom) / 2 + 15);
        cairo_close_path(cr);
        colour.Scaled(0.65).Use(cr);
        cairo_fill(cr);
    }
    Shapes::RoundedRect(cr, 70, top, w - 140, bottom - top, 12);
    Shapes::FillVertical(cr, top, bottom, colour.Scaled(1.22), colour.Scaled(0.88));
    Shapes::RoundedRect(cr, 77, top + 7, w - 154, bottom - top - 14, 8);
    cairo_set_source_rgba(cr, 1, 0.9, 0.6, 0.75);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

struct Outcome {
    const char* name;
    const char* en;
    const char* cn;
    Mood mood;
    Rgba colour;
    int emblem;  // 0 none, 1 red piece, 2 black piece, 3 white stone, 4 black stone
};

}  // namespace

void ResultArt::AddTo(Catalog& catalog) {
    const Rgba red = Rgba::Hex(0xC8372A);
    const Outcome outcomes[] = {
        {"tu_shengli", "Victory!", "胜利", Mood::Win, red, 0},
        {"tu_shibai", "Defeat", "失败", Mood::Lose, Rgba::Hex(0x5B6C80), 0},
        {"tu_heqi", "Draw", "和棋", Mood::Even, Rgba::Hex(0xA8743C), 0},
        {"tu_hongsheng", "Red Wins", "红方胜", Mood::Win, red, 1},
        {"tu_heisheng", "Black Wins", "黑方胜", Mood::Win, Rgba::Hex(0x3A3430), 2},
        {"tu_baisheng", "White Wins", "白方胜", Mood::Win, Rgba::Hex(0x8C8A84), 3},
        {"tu_heisheng_wuziqi", "Black Wins", "黑方胜", Mood::Win, Rgba::Hex(0x3A3430), 4},
        {"tu_hongchangzhuo", "Red loses: perpetual attack", "红方长打判负", Mood::Lose,
         Rgba::Hex(0x8E3A30), 1},
        {"tu_heichangzhuo", "Black loses: perpetual attack", "黑方长打判负", Mood::Lose,
         Rgba::Hex(0x3E3A38), 2},
    };
    for (const Outcome& o : outcomes) {
        // The painter captures this copy because `o` refers to the local table, which is gone once
        // AddTo returns.
        const Outcome copy = o;
        LabelArt::AddPair(
            catalog, o.name, 640, 300, {"Common"}, o.en, o.cn,
            [copy](cairo_t* cr, double w, double h, const std::string& text, bool cn) {
                if (copy.mood == Mood::Win) {
                    Rays(cr, w / 2, h * 0.5, h * 0.75, Rgba::Hex(0xFFD66B, 0.75));
                } else if (copy.mood == Mood::Even) {
                    Rays(cr, w / 2, h * 0.5, h * 0.6, Rgba::Hex(0xFFF0C8, 0.45));
                }
                // No stars on any outcome: stars rate a puzzle, whose card
                // shows its own; these pictures end the other games.
                Banner(cr, w, h, copy.colour);
                double textLeft = 110;
                // An emblem at x 150 with radius 44 ends at 194, so the text then starts at 200.
                // At w = 640 the caption is centred on 365 with an emblem and on 320 without.
                if (copy.emblem != 0) {
                    const double ex = 150;
                    const double ey = h * 0.62;
                    if (copy.emblem <= 2) {
                        Shapes::Circle(cr, ex, ey, 44);
                        Shapes::FillRadial(cr, ex - 12, ey - 14, ex, ey, 46, palette::kPieceLight,
                                           palette::kPieceDark);
                        Shapes::Circle(cr, ex, ey, 36);
                        (copy.emblem == 1 ? palette::kRed : palette::kBlack).Use(cr);
                        cairo_set_line_width(cr, 3.0);
                        cairo_stroke(cr);
                        LabelArt::Caption(cr, copy.emblem == 1 ? "帅" : "将", ex, ey, 48, 60,
                                          copy.emblem == 1 ? palette::kRed : palette::kBlack,
                                          Rgba::Hex(0xFFFFFF, 0.0));
                    } else {
                        // Only 3 and 4 reach this branch; 3 gives the white stone.
                        StoneArt::PaintStone(cr, ex, ey, 42, copy.emblem == 4);
                    }
                    textLeft = 200;
                }
                const double textRight = w - 110;
                LabelArt::Caption(cr, text, (textLeft + textRight) / 2, h * 0.62, cn ? 78 : 64,
                                  textRight - textLeft, Rgba::Hex(0xFFF6DE),
                                  copy.colour.Scaled(0.45));
            });
    }
}

}  // namespace qipan::art
