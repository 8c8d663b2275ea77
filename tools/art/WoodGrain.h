// WoodGrain: procedural wood (growth rings bent by noise, fine fibres along
// the grain, slow colour blotches) painted into a rectangle. Deterministic
// for a given style, seed included.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "Rgba.h"

namespace qipan::art {

struct WoodStyle {
    Rgba light = Rgba::Hex(0xE9C48A);
    Rgba dark = Rgba::Hex(0xC99A5B);
    double ringPitch = 46.0;  // pixels between growth rings
    double ringWarp = 60.0;   // how far the rings wander, pixels
    double fibre = 0.35;      // strength of the fine fibres, 0..1
    double rings = 0.55;      // strength of the growth rings, 0..1
    double grainAngle = 0.0;  // radians; 0 = grain runs left to right
    std::uint64_t seed = 1;
};

class WoodGrain {
public:
    // Paints the wood over the rectangle (x, y, w, h) of cr's target, in
    // device pixels; only the current clip is touched.
    static void Paint(cairo_t* cr, int x, int y, int w, int h, const WoodStyle& style);
};

}  // namespace qipan::art
