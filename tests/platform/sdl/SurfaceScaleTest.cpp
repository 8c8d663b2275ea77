#include "platform/sdl/SurfaceScale.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace qipan::platform {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface Make(int w, int h, std::uint32_t fill) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* pixels = static_cast<std::uint32_t*>(s->pixels);
    for (int i = 0; i < w * h; ++i) {
        pixels[i] = fill;
    }
    return s;
}

std::uint32_t At(SDL_Surface* s, int x, int y) {
    return static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
}

TEST(SurfaceScale, ShrinkingAveragesTheCoveredPixels) {
    Surface src = Make(4, 2, 0xFFFF0000U);  // red
    auto* pixels = static_cast<std::uint32_t*>(src->pixels);
    pixels[1] = pixels[5] = 0xFF0000FFU;  // column 1 blue
    Surface out(ScaleSurface(src.get(), SDL_Rect{0, 0, 4, 2}, 2, 1));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(At(out.get(), 0, 0), 0xFF800080U);  // half red, half blue
    EXPECT_EQ(At(out.get(), 1, 0), 0xFFFF0000U);
}

TEST(SurfaceScale, TransparentPixelsLeaveNoDarkFringe) {
    Surface src = Make(2, 1, 0x00000000U);                      // clear black
    static_cast<std::uint32_t*>(src->pixels)[0] = 0xFFFFFFFFU;  // one white pixel
    Surface out(ScaleSurface(src.get(), SDL_Rect{0, 0, 2, 1}, 1, 1));
    ASSERT_NE(out, nullptr);
    // Half covered, and still white where it covers (not grey).
    EXPECT_EQ(At(out.get(), 0, 0), 0x80FFFFFFU);
}

TEST(SurfaceScale, OpaqueOnlyWhenEveryPixelIs) {
    Surface src = Make(3, 3, 0xFF102030U);
    EXPECT_TRUE(SurfaceIsOpaque(src.get()));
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
    EXPECT_EQ(At(out.get(), 0, 0), 0xFFFFFFFFU);
}

}  // namespace
}  // namespace qipan::platform
