/*
 * Paints a Gomoku stone from layered gradients: shadow, body, shell lines on white stones, rim
 * light and highlight. Every measure in PaintStone is a fraction of the radius, so the same code
 * serves the large sprites added to the catalog here and the small stones on the rule boards. The
 * layers must keep their order, as each is blended over the ones before.
 */
#include "StoneArt.h"

#include <cmath>

#include "Palette.h"
#include "Shapes.h"

namespace qipan::art {

void StoneArt::PaintStone(cairo_t* cr, double cx, double cy, double r, bool black) {
    // Contact shadow, a little below the stone.
    Shapes::Circle(cr, cx + r * 0.03, cy + r * 0.07, r * 1.04);
    // Full strength out to 0.7 of the radius, then fading to nothing at 1.04, where the circle
    // ends, so the shadow has no hard edge.
    cairo_pattern_t* shadow = cairo_pattern_create_radial(cx + r * 0.03, cy + r * 0.07, r * 0.7,
                                                          cx + r * 0.03, cy + r * 0.07, r * 1.04);
    cairo_pattern_add_color_stop_rgba(shadow, 0.0, 0.1, 0.05, 0.0, 0.55);
    cairo_pattern_add_color_stop_rgba(shadow, 1.0, 0.1, 0.05, 0.0, 0.0);
    cairo_set_source(cr, shadow);
    cairo_fill(cr);
    cairo_pattern_destroy(shadow);

    // The body: a dome lit from the upper left.
    const double fx = cx - r * 0.38;
    // The gradient starts at this off-centre point, which puts the brightest spot at the upper
    // left while the outer circle still matches the stone's edge.
    const double fy = cy - r * 0.42;
    Shapes::Circle(cr, cx, cy, r);
    cairo_pattern_t* body = cairo_pattern_create_radial(fx, fy, 0.0, cx, cy, r);
    if (black) {
        Rgba::Hex(0x6A6A6C).AddStop(body, 0.0);
        Rgba::Hex(0x2C2C2E).AddStop(body, 0.35);
        Rgba::Hex(0x121213).AddStop(body, 0.75);
        Rgba::Hex(0x050505).AddStop(body, 1.0);
    } else {
        Rgba::Hex(0xFFFFFF).AddStop(body, 0.0);
        Rgba::Hex(0xF7F5EF).AddStop(body, 0.45);
        Rgba::Hex(0xE2DED3).AddStop(body, 0.85);
        Rgba::Hex(0xBDB8AC).AddStop(body, 1.0);
    }
    cairo_set_source(cr, body);
    // The circle is kept because it becomes the clip for the shell lines and the rim light.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);

    cairo_save(cr);
    cairo_clip(cr);
    if (!black) {
        // The faint growth lines of a shell stone.
        cairo_set_line_width(cr, r * 0.035);
        for (int i = 0; i < 9; ++i) {
            const double rr = r * (0.55 + 0.16 * i);
            cairo_set_source_rgba(cr, 0.55, 0.52, 0.45, 0.06);
            cairo_new_sub_path(cr);
            // Arcs around a point outside the stone at the lower right, with radii from 1.15 to
            // 2.43 times the stone's; the clip cuts off what runs past the edge.
            cairo_arc(cr, cx + r * 0.9, cy + r * 1.6, rr + r * 0.6, 3.4, 5.2);
            cairo_stroke(cr);
        }
    }
    // Light thrown back from the board onto the lower right rim.
    cairo_pattern_t* rim =
        cairo_pattern_create_radial(cx - r * 0.2, cy - r * 0.25, r * 0.8, cx, cy, r * 1.02);
    cairo_pattern_add_color_stop_rgba(rim, 0.0, 1, 0.9, 0.7, 0.0);
    cairo_pattern_add_color_stop_rgba(rim, 1.0, 1, 0.85, 0.6, black ? 0.16 : 0.10);
    cairo_set_source(cr, rim);
    // Paints everything inside the clip, so no path is needed.
    cairo_paint(cr);
    cairo_pattern_destroy(rim);
    // Ends the clip before the highlight and whatever the caller draws next.
    cairo_restore(cr);

    // Specular highlight: a soft oval.
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.34, cy - r * 0.40);
    cairo_rotate(cr, -0.6);
    // Flattens the circle into an oval of 0.36 by about 0.22 of the radius, tilted by the rotation
    // above. The gradient is squeezed with it, so it still fades out exactly at the oval's edge.
    cairo_scale(cr, 1.0, 0.62);
    Shapes::Circle(cr, 0, 0, r * 0.36);
    cairo_pattern_t* spec = cairo_pattern_create_radial(0, 0, 0, 0, 0, r * 0.36);
    cairo_pattern_add_color_stop_rgba(spec, 0.0, 1, 1, 1, black ? 0.42 : 0.9);
    cairo_pattern_add_color_stop_rgba(spec, 1.0, 1, 1, 1, 0.0);
    cairo_set_source(cr, spec);
    cairo_fill(cr);
    cairo_pattern_destroy(spec);
    cairo_restore(cr);
    cairo_new_path(cr);
}

void StoneArt::AddTo(Catalog& catalog) {
    for (bool black : {true, false}) {
        SpriteSpec s;
        s.name = black ? "tu_heizi" : "tu_baizi";
        s.width = kSize;
        s.height = kSize;
        s.sets = {"Gomoku"};
        s.paint = [black](cairo_t* cr, double w, double h) {
            // Raised by 1.5 pixels because the shadow reaches further below the stone than above
            // it.
            PaintStone(cr, w / 2.0, h / 2.0 - 1.5, kRadius, black);
        };
        catalog.Add(s);
    }
}

}  // namespace qipan::art
