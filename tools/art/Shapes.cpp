/*
 * Builds the paths and fills that the painters share. The path builders only add to the current
 * path, so the caller decides whether to fill, stroke or clip it. The two gradient fills use that
 * path up and leave their gradient as the source colour, so a caller must set its own source
 * before drawing on.
 */
#include "Shapes.h"

#include <cmath>
#include <numbers>

#include "Blur.h"
#include "Surface.h"

namespace qipan::art {

void Shapes::RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side, so the corners cannot overlap: 100 x 20 with a
    // radius of 16 gets 10.
    r = std::min(r, std::min(w, h) / 2.0);
    const double pi = std::numbers::pi;
    // Without a new sub-path, the arc would be joined by a line to whatever point the path ended
    // on before.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2.0, 0.0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0.0, pi / 2.0);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2.0, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 1.5 * pi);
    cairo_close_path(cr);
}

void Shapes::Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0.0, 2.0 * std::numbers::pi);
    cairo_close_path(cr);
}

void Shapes::Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    const double pi = std::numbers::pi;
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        // Starts at the top and alternates tips and notches at equal angles: 5 points give 10
        // corners, 36 degrees apart.
        const double a = -pi / 2.0 + static_cast<double>(i) * pi / points;
        if (i == 0) {
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        } else {
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
    }
    cairo_close_path(cr);
}

void Shapes::SoftShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double blur,
                        double dx, double dy, const Rgba& color) {
    // Draw the shape into a scratch surface the size of the target, blur, paint.
    cairo_surface_t* target = cairo_get_target(cr);
    // The size comes from the target, so `cr` must draw on an image surface. Every shadow blurs a
    // full-size copy, however small its shape is.
    const int w = cairo_image_surface_get_width(target);
    const int h = cairo_image_surface_get_height(target);
    Surface scratch(w, h);
    cairo_t* s = scratch.Cr();
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // With the same matrix, `shape` can use the caller's coordinates and land on the same pixels.
    cairo_set_matrix(s, &m);
    cairo_translate(s, dx, dy);
    shape(s);
    // Drawn opaque here; the colour's alpha is applied once, when the blurred copy is painted.
    cairo_set_source_rgba(s, color.r, color.g, color.b, 1.0);
    cairo_fill(s);
    Blur::Apply(scratch.Raw(), blur);
    cairo_save(cr);
    // The scratch pixels are already in device positions, so the caller's matrix must not move
    // them a second time.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, scratch.Raw(), 0.0, 0.0);
    cairo_paint_with_alpha(cr, color.a);
    cairo_restore(cr);
}

void Shapes::FillVertical(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0.0, y0, 0.0, y1);
    top.AddStop(p, 0.0);
    bottom.AddStop(p, 1.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(p);
}

void Shapes::FillRadial(cairo_t* cr, double fx, double fy, double cx, double cy, double r,
                        const Rgba& inner, const Rgba& outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(fx, fy, 0.0, cx, cy, r);
    inner.AddStop(p, 0.0);
    outer.AddStop(p, 1.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace qipan::art
