// Surface: an ARGB32 Cairo image surface with its drawing context, owned
// together; starts fully transparent. Encodes to PNG bytes in memory.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace qipan::art {

class Surface {
public:
    Surface(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    cairo_t* Cr() const { return cr_.get(); }
    cairo_surface_t* Raw() const { return surface_.get(); }

    // The PNG file of the pixels (same pixels give the same bytes).
    std::vector<std::uint8_t> EncodePng() const;
    // Straight-alpha RGBA of one pixel (for tests and checks).
    struct Pixel {
        int r, g, b, a;
    };
    Pixel At(int x, int y) const;

private:
    struct SurfaceFree {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    struct ContextFree {
        void operator()(cairo_t* c) const { cairo_destroy(c); }
    };
    int width_;
    int height_;
    std::unique_ptr<cairo_surface_t, SurfaceFree> surface_;
    std::unique_ptr<cairo_t, ContextFree> cr_;
};

}  // namespace qipan::art
