// Shapes: path builders and the shading recipes the painters share
// (rounded rectangles, soft drop shadows, gradients, glows).
#pragma once

#include <cairo.h>

#include <functional>

#include "Rgba.h"

namespace qipan::art {

class Shapes {
public:
    // Adds a rounded rectangle to the current path.
    static void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
    // Adds a circle to the current path.
    static void Circle(cairo_t* cr, double cx, double cy, double r);
    // Adds a regular star with `points` tips to the current path.
    static void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points);

    // A blurred copy of the path that `shape` builds, filled with `color`,
    // offset by (dx, dy): the soft shadow or glow under a shape.
    static void SoftShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double blur,
                           double dx, double dy, const Rgba& color);

    // Fills the current path (and clears it) with a vertical gradient.
    static void FillVertical(cairo_t* cr, double y0, double y1, const Rgba& top,
                             const Rgba& bottom);
    // Fills the current path with a radial gradient from (fx, fy) radius 0 to
    // (cx, cy) radius r.
    static void FillRadial(cairo_t* cr, double fx, double fy, double cx, double cy, double r,
                           const Rgba& inner, const Rgba& outer);
};

}  // namespace qipan::art
