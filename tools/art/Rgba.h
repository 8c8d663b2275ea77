// Rgba: a colour with straight (not premultiplied) alpha, components 0..1.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace qipan::art {

struct Rgba {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;

    // 0xRRGGBB with an alpha.
    static constexpr Rgba Hex(std::uint32_t rgb, double alpha = 1.0) {
        return {static_cast<double>((rgb >> 16U) & 0xFFU) / 255.0,
                static_cast<double>((rgb >> 8U) & 0xFFU) / 255.0,
                static_cast<double>(rgb & 0xFFU) / 255.0, alpha};
    }
    constexpr Rgba WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Linear mix towards `o` by t (0 = this, 1 = o).
    constexpr Rgba Mix(const Rgba& o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    // Multiplies the colour (not the alpha) by f, e.g. 0.8 darker, 1.2 lighter.
    constexpr Rgba Scaled(double f) const {
        auto c = [](double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); };
        return {c(r * f), c(g * f), c(b * f), a};
    }

    void Use(cairo_t* cr) const { cairo_set_source_rgba(cr, r, g, b, a); }
    void AddStop(cairo_pattern_t* p, double offset) const {
        cairo_pattern_add_color_stop_rgba(p, offset, r, g, b, a);
    }
};

}  // namespace qipan::art
