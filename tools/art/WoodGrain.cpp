/*
 * Computes wood pixel by pixel into a temporary image and then copies that image onto the target.
 * Each pixel is turned into coordinates along and across the grain, from which rings, fibres and
 * blotches are summed into one blend factor between the light and dark colours.
 */
#include "WoodGrain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Noise.h"
#include "Surface.h"

namespace qipan::art {

namespace {

std::uint32_t Pack(const Rgba& c) {
    auto ch = [](double v) {
        return static_cast<std::uint32_t>(std::clamp(std::lround(v * 255.0), 0L, 255L));
    };
    // Full alpha means the colour needs no premultiplying for Cairo's ARGB32 format.
    return 0xFF000000U | (ch(c.r) << 16U) | (ch(c.g) << 8U) | ch(c.b);
}

}  // namespace

void WoodGrain::Paint(cairo_t* cr, int x, int y, int w, int h, const WoodStyle& style) {
    if (w <= 0 || h <= 0) {
        return;
    }
    Surface wood(w, h);
    cairo_surface_flush(wood.Raw());
    unsigned char* data = cairo_image_surface_get_data(wood.Raw());
    const int stride = cairo_image_surface_get_stride(wood.Raw());
    const Noise warp(style.seed);
    const Noise fibres(style.seed * 31 + 7);
    const Noise blotch(style.seed * 131 + 3);
    const double ca = std::cos(style.grainAngle);
    const double sa = std::sin(style.grainAngle);
    const double twoPi = 2.0 * std::numbers::pi;
    for (int py = 0; py < h; ++py) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(py) * stride);
        for (int px = 0; px < w; ++px) {
            // u runs along the grain, v across it.
            const double gx = px + x;
            const double gy = py + y;
            const double u = gx * ca + gy * sa;
            const double v = -gx * sa + gy * ca;
            const double bend =
                (warp.Fractal(u / 520.0, v / 260.0, 3) - 0.5) * 2.0 * style.ringWarp;
            const double phase = (v + bend) / style.ringPitch;
            // Rings: a sharp late-wood line after a broad early-wood band.
            const double frac = phase - std::floor(phase);
            // The sixth power narrows the line: frac 0 gives 1, 0.25 gives about 0.016 and 0.5
            // gives 0.
            const double ring = std::pow(0.5 + 0.5 * std::cos(twoPi * frac), 6.0);
            // Dividing u by 90 but v by 1.8 stretches the noise fifty times along the grain.
            const double fine = fibres.Fractal(u / 90.0, v / 1.8, 2);
            const double slow = blotch.Fractal(u / 700.0, v / 400.0, 2);
            // With both noises at 0.5 and default strengths, a ring line gets 0.55 + 0.22 = 0.77
            // and the band between gets 0.22.
            double t = style.rings * ring + style.fibre * (fine - 0.5) + 0.5 * (slow - 0.5) + 0.22;
            t = std::clamp(t, 0.0, 1.0);
            row[px] = Pack(style.light.Mix(style.dark, t));
        }
    }
    // Cairo must be told that the pixels were written behind its back before it uses them as a
    // source.
    cairo_surface_mark_dirty(wood.Raw());
    cairo_save(cr);
    cairo_set_source_surface(cr, wood.Raw(), x, y);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace qipan::art
