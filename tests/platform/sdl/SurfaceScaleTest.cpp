/*
 * Checks ScaleSurface and SurfaceIsOpaque on small ARGB surfaces built in memory. The main test
 * compares each output pixel with PlainAverage, a slow reference that filters along x and then
 * along y in premultiplied colour; the others use sizes small enough to work out by hand. The
 * comparison is exact, so a change to the order of the sums, the float width or the rounding on
 * either side can break it.
 */
#include "platform/sdl/SurfaceScale.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace qipan::platform {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Filling w * h values in one run needs rows without padding, which holds at 4 bytes per pixel.
Surface Make(int w, int h, std::uint32_t fill) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* pixels = static_cast<std::uint32_t*>(s->pixels);
    for (int i = 0; i < w * h; ++i) {
        pixels[i] = fill;
    }
    return s;
}

std::uint32_t At(SDL_Surface* s, int x, int y) {
    // The pitch is in bytes, so a quarter of it is the row length in 32-bit pixels.
    return static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
}

// The area average written plainly, one source pixel premultiplied per tap
// and every channel rounded with std::lround: the resize must give exactly
// these pixels.
std::uint32_t PlainAverage(SDL_Surface* s, const SDL_Rect& area, int w, int h, int x, int y) {
    // Lists the source positions that feed output position i along one axis, with weights that add
    // up to about 1. When shrinking, a source pixel weighs as much as the output pixel covers of
    // it: from 37 to 11 the scale is about 3.36, so output 0 takes pixels 0, 1 and 2 whole and
    // 0.36 of pixel 3.
    auto taps = [](int from, int to, int i) {
        std::vector<std::pair<int, float>> list;
        const float scale = static_cast<float>(from) / static_cast<float>(to);
        if (scale > 1.0F) {
            const float start = static_cast<float>(i) * scale;
            const float end = start + scale;
            for (int k = static_cast<int>(std::floor(start)); k < static_cast<int>(std::ceil(end));
                 ++k) {
                const float wt = std::min(end, static_cast<float>(k + 1)) -
                                 std::max(start, static_cast<float>(k));
                // Float rounding can carry the end slightly past the source on the last output
                // pixel, so k is held in range.
                if (wt > 0.0F && k >= 0 && k < from) {
                    list.emplace_back(k, wt / scale);
                }
            }
        } else {
            // The halves line up pixel centres. Growing 2 to 4, output 0 gives 0.5 * 0.5 - 0.5 =
            // -0.25, so k is -1 and t is 0.75; both taps clamp to pixel 0 and the edge repeats. At
            // equal sizes t is 0 and the pixel is kept as it is.
            const float centre = (static_cast<float>(i) + 0.5F) * scale - 0.5F;
            const int k = static_cast<int>(std::floor(centre));
            const float t = centre - static_cast<float>(k);
            list.emplace_back(std::clamp(k, 0, from - 1), 1.0F - t);
            list.emplace_back(std::clamp(k + 1, 0, from - 1), t);
        }
        return list;
    };
    auto row = [&](int sy) {
        float sum[4] = {0, 0, 0, 0};
        for (const auto& [sx, wt] : taps(area.w, w, x)) {
            const std::uint32_t p = At(s, area.x + sx, area.y + sy);
            const float a = static_cast<float>(p >> 24U) / 255.0F;
            const float px[4] = {a, static_cast<float>((p >> 16U) & 0xFFU) * a,
                                 static_cast<float>((p >> 8U) & 0xFFU) * a,
                                 static_cast<float>(p & 0xFFU) * a};
            for (int c = 0; c < 4; ++c) {
                sum[c] += px[c] * wt;
            }
        }
        return std::vector<float>(sum, sum + 4);
    };
    float sum[4] = {0, 0, 0, 0};
    for (const auto& [sy, wt] : taps(area.h, h, y)) {
        const std::vector<float> r = row(sy);
        for (int c = 0; c < 4; ++c) {
            sum[c] += r[static_cast<std::size_t>(c)] * wt;
        }
    }
    const float a = std::clamp(sum[0], 0.0F, 1.0F);
    auto channel = [&](float v) {
        // Dividing by the summed alpha undoes the premultiplying. At alpha 0 there is no colour to
        // recover, so the channel becomes 0 and no division by zero happens.
        return static_cast<std::uint32_t>(
            std::lround(std::clamp(a > 0.0F ? v / a : 0.0F, 0.0F, 255.0F)));
    };
    return (static_cast<std::uint32_t>(std::lround(a * 255.0F)) << 24U) | (channel(sum[1]) << 16U) |
           (channel(sum[2]) << 8U) | channel(sum[3]);
}

TEST(SurfaceScale, GivesThePlainAverageExactly) {
    // Noise with every alpha, so rounding halves and transparent pixels occur.
    Surface src = Make(37, 29, 0);
    // A fixed seed and unsigned wrap-around give the same noise on each run.
    std::uint32_t state = 12345U;
    auto* pixels = static_cast<std::uint32_t*>(src->pixels);
    for (int i = 0; i < 37 * 29; ++i) {
        state = state * 1664525U + 1013904223U;
        // Every seventh pixel gets alpha 0 but keeps its colour bits, which must not leak into the
        // result.
        pixels[i] = (i % 7 == 0) ? (state & 0x00FFFFFFU) : state;
    }
    struct Case {
        SDL_Rect area;
        int w, h;
    };
    // In order: shrink both ways, grow both ways, shrink across but grow down from an inner area,
    // and keep the width while halving the height.
    for (const Case& c : {Case{{0, 0, 37, 29}, 11, 7}, Case{{0, 0, 37, 29}, 80, 61},
                          Case{{3, 5, 20, 17}, 9, 30}, Case{{1, 2, 35, 26}, 35, 13}}) {
        Surface out(ScaleSurface(src.get(), c.area, c.w, c.h));
        ASSERT_NE(out, nullptr);
        for (int y = 0; y < c.h; ++y) {
            for (int x = 0; x < c.w; ++x) {
                ASSERT_EQ(At(out.get(), x, y), PlainAverage(src.get(), c.area, c.w, c.h, x, y))
                    << c.w << "x" << c.h << " at " << x << "," << y;
            }
        }
    }
}

TEST(SurfaceScale, ShrinkingAveragesTheCoveredPixels) {
    Surface src = Make(4, 2, 0xFFFF0000U);  // red
    auto* pixels = static_cast<std::uint32_t*>(src->pixels);
    pixels[1] = pixels[5] = 0xFF0000FFU;  // column 1 blue
    Surface out(ScaleSurface(src.get(), SDL_Rect{0, 0, 4, 2}, 2, 1));
    ASSERT_NE(out, nullptr);
    // Output 0 covers columns 0 and 1, so red and blue are each 255 / 2 = 127.5, which rounds up
    // to 128, or hex 80.
    EXPECT_EQ(At(out.get(), 0, 0), 0xFF800080U);  // half red, half blue
    EXPECT_EQ(At(out.get(), 1, 0), 0xFFFF0000U);
}

TEST(SurfaceScale, TransparentPixelsLeaveNoDarkFringe) {
    Surface src = Make(2, 1, 0x00000000U);                      // clear black
    static_cast<std::uint32_t*>(src->pixels)[0] = 0xFFFFFFFFU;  // one white pixel
    // The alpha of 127.5 rounds to 128. Each colour sums to a premultiplied 127.5, and dividing by
    // alpha 0.5 brings it back to 255.
    Surface out(ScaleSurface(src.get(), SDL_Rect{0, 0, 2, 1}, 1, 1));
    ASSERT_NE(out, nullptr);
    // Half covered, and still white where it covers (not grey).
    EXPECT_EQ(At(out.get(), 0, 0), 0x80FFFFFFU);
}

TEST(SurfaceScale, OpaqueOnlyWhenEveryPixelIs) {
    Surface src = Make(3, 3, 0xFF102030U);
    EXPECT_TRUE(SurfaceIsOpaque(src.get()));
    // Index 4 is the centre of the 3 by 3 surface and its alpha is one below full, so checking
    // only the edges or using a loose threshold would miss it.
    static_cast<std::uint32_t*>(src->pixels)[4] = 0xFE102030U;
    EXPECT_FALSE(SurfaceIsOpaque(src.get()));
}

TEST(SurfaceScale, RefusesEmptySizes) {
    Surface src = Make(2, 2, 0xFFFFFFFFU);
    EXPECT_EQ(ScaleSurface(src.get(), SDL_Rect{0, 0, 2, 2}, 0, 5), nullptr);
    EXPECT_EQ(ScaleSurface(nullptr, SDL_Rect{0, 0, 2, 2}, 1, 1), nullptr);
    EXPECT_EQ(ScaleSurface(src.get(), SDL_Rect{5, 5, 2, 2}, 1, 1), nullptr);
    // A rectangle running past the surface reads only what lies inside.
    Surface out(ScaleSurface(src.get(), SDL_Rect{1, 1, 10, 10}, 1, 1));
    ASSERT_NE(out, nullptr);
    // Just one pixel of the 2 by 2 surface lies inside, and it must come out at full strength, not
    // thinned by the part that is cut off.
    EXPECT_EQ(At(out.get(), 0, 0), 0xFFFFFFFFU);
}

}  // namespace
}  // namespace qipan::platform
