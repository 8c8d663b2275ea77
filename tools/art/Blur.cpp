/*
 * Blurs an image in place by running a box average along every row and then every column, three
 * times over. One scratch buffer serves all the lines. The surface must have four bytes per pixel,
 * since the channels are stepped through as bytes.
 */
#include "Blur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace qipan::art {

namespace {

// One box pass of half-width r over `count` pixels spaced `step` apart.
void BoxLine(std::uint8_t* base, int count, int step, int r, std::vector<std::uint32_t>& tmp) {
    // The line is copied first because results overwrite it while later sums still need the old
    // values.
    tmp.resize(static_cast<std::size_t>(count) * 4);
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < 4; ++c) {
            tmp[static_cast<std::size_t>(i) * 4 + static_cast<std::size_t>(c)] =
                base[static_cast<std::ptrdiff_t>(i) * step + c];
        }
    }
    const int window = 2 * r + 1;
    for (int c = 0; c < 4; ++c) {
        std::uint32_t sum = 0;
        auto at = [&](int i) -> std::uint32_t {
            // Pixels beyond the ends count as zero but the divisor stays the full window, so edges
            // fade out.
            if (i < 0 || i >= count) {
                return 0;
            }
            return tmp[static_cast<std::size_t>(i) * 4 + static_cast<std::size_t>(c)];
        };
        for (int i = -r; i <= r; ++i) {
            sum += at(i);
        }
        for (int i = 0; i < count; ++i) {
            base[static_cast<std::ptrdiff_t>(i) * step + c] =
                static_cast<std::uint8_t>((sum + static_cast<std::uint32_t>(window) / 2) /
                                          static_cast<std::uint32_t>(window));
            sum += at(i + r + 1);
            sum -= at(i - r);
        }
    }
}

}  // namespace

void Blur::Apply(cairo_surface_t* surface, double radius) {
    if (radius < 0.5) {
        return;
    }
    // Cairo needs this flush before its pixels are touched directly, and the mark_dirty call
    // afterwards.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint8_t* data = cairo_image_surface_get_data(surface);
    // Three passes of a box of width ~ radius * sqrt(12 / 3 / 4) approximate a Gaussian.
    const int r = std::max(1, static_cast<int>(std::lround(radius * 0.58)));
    std::vector<std::uint32_t> tmp;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            BoxLine(data + static_cast<std::ptrdiff_t>(y) * stride, w, 4, r, tmp);
        }
        for (int x = 0; x < w; ++x) {
            BoxLine(data + static_cast<std::ptrdiff_t>(x) * 4, h, stride, r, tmp);
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace qipan::art
