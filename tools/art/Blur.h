// Blur: a soft blur of an ARGB32 surface in place (three box passes each
// way, close to a Gaussian), for drop shadows and glows.
#pragma once

#include <cairo.h>

namespace qipan::art {

class Blur {
public:
    // Blurs every channel of `surface` with a radius of about `radius` pixels.
    static void Apply(cairo_surface_t* surface, double radius);
};

}  // namespace qipan::art
