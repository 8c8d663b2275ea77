/*
 * Draws the two playing boards and registers them with the catalog. AddTo only stores sizes and
 * painter functions; the drawing happens later, when a painter is called with a context and the
 * picture size. Both painters work from the bottom up, wood first, then grid lines, frames and
 * details, so the order of the steps decides what covers what. Points come from BoardGeometry and
 * pass through Snap, which keeps lines, frames and marks lined up with each other.
 */
#include "BoardArt.h"

#include <cmath>
#include <string>

#include "BoardGeometry.h"
#include "Palette.h"
#include "Shapes.h"
#include "TextPainter.h"
#include "WoodGrain.h"

namespace qipan::art {

namespace {

// Lines are an even number of pixels wide and centred on whole pixels, so
// that halving the picture (the usual display scale) keeps every line the
// same width.
double Snap(double v) {
    // Halves round away from zero: Chinese chess column 0 lies at 112.5 and moves to 113, column 8
    // at 1302.5 and moves to 1303, so the grid keeps its exact width of 1190.
    return std::round(v);
}
constexpr double kLine = 4.0;
constexpr double kFrameLine = 6.0;

void Line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

// Wood over the whole picture with slightly darker, bevelled edges.
void PaintBoardWood(cairo_t* cr, double w, double h, const Rgba& light, const Rgba& dark,
                    std::uint64_t seed) {
    WoodStyle wood;
    wood.light = light;
    wood.dark = dark;
    wood.ringPitch = 74.0;
    wood.ringWarp = 55.0;
    wood.fibre = 0.28;
    wood.rings = 0.26;
    wood.grainAngle = 0.03;
    wood.seed = seed;
    const double radius = 18.0;
    cairo_save(cr);
    // The clip keeps the grain and the lamp light inside the rounded corners; the restore at the
    // end lifts it again, so it does not limit what the board painters draw later.
    Shapes::RoundedRect(cr, 0, 0, w, h, radius);
    cairo_clip(cr);
    WoodGrain::Paint(cr, 0, 0, static_cast<int>(w), static_cast<int>(h), wood);
    // A soft lamp-light: brighter in the middle, darker to the edges.
    cairo_pattern_t* lamp = cairo_pattern_create_radial(w * 0.45, h * 0.40, 0.0, w * 0.5, h * 0.5,
                                                        std::hypot(w, h) * 0.6);
    cairo_pattern_add_color_stop_rgba(lamp, 0.0, 1, 0.97, 0.9, 0.10);
    cairo_pattern_add_color_stop_rgba(lamp, 0.6, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(lamp, 1.0, 0.25, 0.12, 0.02, 0.22);
    cairo_set_source(cr, lamp);
    cairo_paint(cr);
    cairo_pattern_destroy(lamp);
    // Bevel: a light top-left edge and a dark bottom-right edge.
    cairo_pattern_t* bevel = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgba(bevel, 0.0, 1, 0.95, 0.85, 0.55);
    cairo_pattern_add_color_stop_rgba(bevel, 0.5, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(bevel, 1.0, 0.2, 0.1, 0.0, 0.55);
    cairo_set_source(cr, bevel);
    cairo_set_line_width(cr, 6.0);
    // Inset by half the stroke width, so the 6 pixel band runs from the edge inwards and none of
    // it is lost to the clip.
    Shapes::RoundedRect(cr, 3, 3, w - 6, h - 6, radius - 3);
    cairo_stroke(cr);
    cairo_pattern_destroy(bevel);
    cairo_set_source_rgba(cr, 0.25, 0.13, 0.04, 0.35);
    cairo_set_line_width(cr, 1.5);
    Shapes::RoundedRect(cr, 0.75, 0.75, w - 1.5, h - 1.5, radius);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void PaintGomokuBoard(cairo_t* cr, double w, double h) {
    PaintBoardWood(cr, w, h, palette::kBoardLight, palette::kBoardDark, 15);
    const double first = Snap(BoardGeometry::GomokuLine(0));
    const double last = Snap(BoardGeometry::GomokuLine(14));
    palette::kInk.WithAlpha(0.88).Use(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_width(cr, kLine);
    for (int i = 1; i < 14; ++i) {
        const double p = Snap(BoardGeometry::GomokuLine(i));
        Line(cr, first, p, last, p);
        Line(cr, p, first, p, last);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, kFrameLine);
    // With `first` at 65 the left side of the frame covers 62 to 68; the square caps of the grid
    // lines reach back to 63 and so stay within it.
    cairo_rectangle(cr, first, first, last - first, last - first);
    cairo_stroke(cr);
    for (int x : {3, 7, 11}) {
        for (int y : {3, 7, 11}) {
            // Skips points where exactly one coordinate is the middle line: (3, 7) goes, while (3,
            // 3) and (7, 7) stay.
            if ((x == 7) != (y == 7)) {
                continue;  // the five points: four corners and the centre
            }
            Shapes::Circle(cr, Snap(BoardGeometry::GomokuLine(x)),
                           Snap(BoardGeometry::GomokuLine(y)), 8.5);
            cairo_fill(cr);
        }
    }
}

// The L-shaped corner marks around a cannon or soldier point; marks that
// would fall off the board's left or right edge are left out.
void PositionMark(cairo_t* cr, int k, int j) {
    // Only adds to the path; the caller strokes it. Each mark has its corner 9 pixels from the
    // point both ways, and its arms reach out to 33.
    const double x = Snap(BoardGeometry::XqColumn(k));
    const double y = Snap(BoardGeometry::XqRow(j));
    const double gap = 9.0;
    const double arm = 24.0;
    for (int sx : {-1, 1}) {
        if ((k == 0 && sx < 0) || (k == 8 && sx > 0)) {
            continue;
        }
        for (int sy : {-1, 1}) {
            const double cx = x + sx * gap;
            const double cy = y + sy * gap;
            cairo_move_to(cr, cx + sx * arm, cy);
            cairo_line_to(cr, cx, cy);
            cairo_line_to(cr, cx, cy + sy * arm);
        }
    }
}

void PaintXiangqiBoard(cairo_t* cr, double w, double h) {
    PaintBoardWood(cr, w, h, palette::kXqBoardLight, palette::kXqBoardDark, 90);
    auto col = [](int k) { return Snap(BoardGeometry::XqColumn(k)); };
    auto row = [](int j) { return Snap(BoardGeometry::XqRow(j)); };
    palette::kInk.WithAlpha(0.9).Use(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_line_width(cr, kLine);
    for (int j = 1; j < 9; ++j) {
        Line(cr, col(0), row(j), col(8), row(j));
    }
    // The inner columns break between rows 4 and 5 to leave the river open; columns 0 and 8 run
    // through as part of the frame below.
    for (int k = 1; k < 8; ++k) {
        Line(cr, col(k), row(0), col(k), row(4));
        Line(cr, col(k), row(5), col(k), row(9));
    }
    // Palaces.
    Line(cr, col(3), row(0), col(5), row(2));
    Line(cr, col(5), row(0), col(3), row(2));
    Line(cr, col(3), row(7), col(5), row(9));
    Line(cr, col(5), row(7), col(3), row(9));
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, kLine);
    for (int j : {2, 7}) {
        PositionMark(cr, 1, j);
        PositionMark(cr, 7, j);
    }
    for (int j : {3, 6}) {
        for (int k = 0; k <= 8; k += 2) {
            PositionMark(cr, k, j);
        }
    }
    cairo_stroke(cr);
    // The grid's edge, and a second, heavier frame a little outside it.
    cairo_set_line_width(cr, kFrameLine);
    cairo_rectangle(cr, col(0), row(0), col(8) - col(0), row(9) - row(0));
    cairo_stroke(cr);
    const double out = 16.0;
    cairo_set_line_width(cr, 8.0);
    // This frame covers 12 to 20 pixels outside the grid's edge, while the thinner one reaches 3
    // pixels out, so 9 pixels of wood show between them.
    cairo_rectangle(cr, col(0) - out, row(0) - out, col(8) - col(0) + 2 * out,
                    row(9) - row(0) + 2 * out);
    cairo_stroke(cr);
    // The river's words, in brush-like kai script.
    TextStyle river;
    river.size = 92.0;
    river.color = palette::kInk.WithAlpha(0.92);
    river.letterSpacing = 40.0;
    const double ry = (row(4) + row(5)) / 2.0;
    TextPainter::Draw(cr, "楚 河", (col(1) + col(3)) / 2.0, ry, river);
    TextPainter::Draw(cr, "汉 界", (col(5) + col(7)) / 2.0, ry, river);
}

}  // namespace

void BoardArt::AddTo(Catalog& catalog) {
    SpriteSpec gomoku;
    gomoku.name = "tu_qipan";
    gomoku.width = BoardGeometry::kGomokuSide;
    gomoku.height = BoardGeometry::kGomokuSide;
    gomoku.paint = PaintGomokuBoard;
    catalog.Add(gomoku);

    SpriteSpec xiangqi;
    xiangqi.name = "xq_tu_qipan";
    xiangqi.width = BoardGeometry::kXqWidth;
    xiangqi.height = BoardGeometry::kXqHeight;
    xiangqi.paint = PaintXiangqiBoard;
    catalog.Add(xiangqi);
}

}  // namespace qipan::art
