/*
 * Adds the pictures that carry words to the catalog, once with English and once with Chinese text.
 * Tables of names and texts feed AddPair, which turns one row and one shared painter into two
 * sprite specs. Nothing is drawn at that point: the painters are stored in the specs and run when
 * a picture is rendered, so they must own whatever they use. Buttons and ribbons get their words
 * through Caption, while the large game names are drawn by their own painter with a gradient fill.
 */
#include "LabelArt.h"

#include "Palette.h"
#include "Shapes.h"
#include "TextPainter.h"
#include "UiArt.h"

namespace qipan::art {

void LabelArt::AddPair(
    Catalog& catalog, const std::string& name, int width, int height,
    const std::vector<std::string>& sets, const std::string& english, const std::string& chinese,
    const std::function<void(cairo_t*, double, double, const std::string&, bool)>& paint) {
    // The English form is added first, then the Chinese one. Both names must still be free, as the
    // catalog takes a second picture of the same name for an error: "anniu_queding" also claims
    // "anniu_queding_CN".
    for (bool cn : {false, true}) {
        SpriteSpec s;
        s.name = cn ? name + "_CN" : name;
        s.width = width;
        s.height = height;
        s.sets = sets;
        const std::string text = cn ? chinese : english;
        // Captured by copy, because the painter runs long after this call and its arguments are
        // gone.
        s.paint = [paint, text, cn](cairo_t* cr, double w, double h) { paint(cr, w, h, text, cn); };
        catalog.Add(std::move(s));
    }
}

// Draws the words twice on the same centre line: a thick outline stroke first, then the fill over
// it, which hides the half of the stroke that falls inside the letters. The state is saved and
// restored, so the caller's line width, join and colour survive.
void LabelArt::Caption(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                       double maxWidth, const Rgba& fill, const Rgba& outline) {
    TextStyle style;
    style.bold = true;
    style.size = size;
    // From here style.size is the fitted size, while `size` stays the one asked for.
    style.size = TextPainter::FitSize(text, style, maxWidth);
    cairo_save(cr);
    cairo_new_path(cr);
    // The outline sits a little lower than the fill, so it looks heavier below the letters. At a
    // requested size of 50 the shift is 2 pixels.
    TextPainter::AddPath(cr, text, cx, cy + size * 0.04, style);
    outline.Use(cr);
    // The width follows the fitted size, so shrunken words do not drown in their outline: 6 pixels
    // at size 50, and never under 3, which is reached at size 25.
    cairo_set_line_width(cr, std::max(3.0, style.size * 0.12));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    TextPainter::AddPath(cr, text, cx, cy, style);
    fill.Use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void LabelArt::AddTo(Catalog& catalog) {
    struct TextButton {
        const char* name;
        const char* en;
        const char* cn;
        Rgba colour;
    };
    const TextButton buttons[] = {
        {"anniu_xiayiguan", "Next Level", "下一关", palette::kGold},
        {"anniu_xiayizhang", "Next Chapter", "下一章", palette::kGold},
        {"anniu_queding", "OK", "确定", palette::kGold},
        {"anniu_quxiao", "Cancel", "取消", palette::kGrey},
        {"anniu_chongxin", "Restart", "重新开始", palette::kOrange},
        {"anniu_zaiwan", "Play Again", "再来一局", palette::kOrange},
        {"anniu_fanhui", "Back", "返回", palette::kBlue},
        {"anniu_kaishi", "Start", "开始游戏", palette::kGold},
        {"anniu_jixu", "Continue", "继续", palette::kGreen},
        {"anniu_renji", "vs Computer", "人机对弈", palette::kOrange},
        {"anniu_shuangren", "Two Players", "双人对弈", palette::kBlue},
        {"anniu_chuangguan", "Puzzles", "闯关模式", palette::kGreen},
        {"anniu_huiqi", "Take Back", "悔棋", palette::kBlue},
        {"anniu_tishi", "Hint", "提示", palette::kGreen},
        {"anniu_renshu", "Resign", "认输", palette::kRed.Scaled(1.15)},
        {"anniu_fenxiang", "Share", "分享", palette::kBlue},
        {"anniu_pingfen", "Rate Us", "去评分", palette::kGold},
        {"anniu_shaohou", "Later", "以后再说", palette::kGrey},
        {"anniu_wuziqi", "Gomoku", "五子棋", palette::kGreen},
        {"anniu_xiangqi", "Chinese Chess", "中国象棋", palette::kOrange},
    };
    for (const TextButton& b : buttons) {
        // A copy for the painter to capture; `b` refers to a table that ends with this function.
        const Rgba colour = b.colour;
        AddPair(catalog, b.name, 360, 120, {"Common"}, b.en, b.cn,
                [colour](cairo_t* cr, double w, double h, const std::string& text, bool cn) {
                    UiArt::PaintButton(cr, 6, 4, w - 12, h - 12, 40, colour);
                    // The button rectangle runs from y 4 to 112 in a picture 120 high, so its
                    // middle is 58. The words are centred on 108 / 2 + 1 = 55, slightly above it,
                    // and may be at most 300 wide.
                    Caption(cr, text, w / 2, (h - 12) / 2 + 1, cn ? 50 : 44, w - 60,
                            palette::kWhite, colour.Scaled(0.55).WithAlpha(0.9));
                });
    }
    // Screen titles on a red ribbon.
    struct Title {
        const char* name;
        const char* en;
        const char* cn;
    };
    const Title titles[] = {
        {"tu_biaoti_shezhi", "Settings", "设置"},
        {"tu_biaoti_guize", "Rules", "游戏规则"},
        {"tu_biaoti_jilu", "Records", "战绩"},
        {"tu_biaoti_pingfen", "Rate Us", "给个好评"},
        {"tu_biaoti_guanka", "Levels", "关卡"},
        {"tu_biaoti_tishi", "Notice", "提示"},
        {"tu_biaoti_dengji", "Choose Level", "选择难度"},
        {"tu_biaoti_jieguo", "Result", "对局结果"},
    };
    for (const Title& t : titles) {
        AddPair(catalog, t.name, 520, 128, {"Common"}, t.en, t.cn,
                [](cairo_t* cr, double w, double h, const std::string& text, bool cn) {
                    const Rgba red = Rgba::Hex(0xC23A2B);
                    // Ribbon tails behind the band.
                    for (int side : {-1, 1}) {
                        // Multiplying by `side` mirrors one outline for both tails. In a picture
                        // 520 wide the left tail starts at x 8, reaches in to 78 and has its notch
                        // at 34; the right one uses 512, 442 and 486. The band painted later
                        // starts at x 56 and covers the inner 22 pixels, so the tails must come
                        // first.
                        const double x = side < 0 ? 8.0 : w - 8.0;
                        cairo_move_to(cr, x, h * 0.30);
                        cairo_line_to(cr, x + side * -70.0, h * 0.30);
                        cairo_line_to(cr, x + side * -70.0, h * 0.86);
                        cairo_line_to(cr, x, h * 0.86);
                        cairo_line_to(cr, x + side * -26.0, h * 0.58);
                        cairo_close_path(cr);
                        red.Scaled(0.7).Use(cr);
                        cairo_fill(cr);
                    }
                    Shapes::SoftShadow(
                        cr,
                        [&](cairo_t* c) { Shapes::RoundedRect(c, 56, 12, w - 112, h * 0.66, 16); },
                        5.0, 0, 4, Rgba::Hex(0x000000, 0.35));
                    Shapes::RoundedRect(cr, 56, 10, w - 112, h * 0.66, 16);
                    Shapes::FillVertical(cr, 10, 10 + h * 0.66, red.Scaled(1.2), red.Scaled(0.9));
                    // The gold line runs 6 pixels inside the band on every side; its inset and
                    // smaller radius have to change along with the band's rectangle.
                    Shapes::RoundedRect(cr, 62, 16, w - 124, h * 0.66 - 12, 12);
                    cairo_set_source_rgba(cr, 1, 0.85, 0.5, 0.7);
                    cairo_set_line_width(cr, 2.5);
                    cairo_stroke(cr);
                    // 10 + h * 0.33 is the middle of the band, not of the picture, since the band
                    // starts at y 10 and is h * 0.66 high.
                    Caption(cr, text, w / 2, 10 + h * 0.33, cn ? 52 : 46, w - 170,
                            Rgba::Hex(0xFFF3D6), red.Scaled(0.5));
                });
    }
    // The two games' names for the menus, brushed large on a soft glow.
    const Title games[] = {{"tu_biaoti_xiangqi", "Chinese Chess", "中国象棋"},
                           {"tu_biaoti_wuziqi", "Gomoku", "五子棋"}};
    for (const Title& g : games) {
        AddPair(catalog, g.name, 640, 200, {"Common"}, g.en, g.cn,
                [](cairo_t* cr, double w, double h, const std::string& text, bool cn) {
                    TextStyle style;
                    style.bold = true;
                    style.size = cn ? 132 : 96;
                    style.size = TextPainter::FitSize(text, style, w - 40);
                    Shapes::SoftShadow(
                        cr, [&](cairo_t* c) { TextPainter::AddPath(c, text, w / 2, h / 2, style); },
                        10.0, 0, 6, Rgba::Hex(0x2A1406, 0.55));
                    // Drops any path left over from the shadow, so that only the letters are
                    // stroked.
                    cairo_new_path(cr);
                    TextPainter::AddPath(cr, text, w / 2, h / 2, style);
                    cairo_set_line_width(cr, 8.0);
                    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                    Rgba::Hex(0x5A2E12).Use(cr);
                    // Keeps the letter path for the gradient fill that follows. The fill covers
                    // the inner half of the 8 pixel stroke and leaves a brown rim of 4.
                    cairo_stroke_preserve(cr);
                    Shapes::FillVertical(cr, h * 0.2, h * 0.8, Rgba::Hex(0xFFE7A8),
                                         Rgba::Hex(0xF0A93A));
                });
    }
}

}  // namespace qipan::art
