#include "platform/sdl/TextureCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sdl/PictureDecoder.h"
#include "platform/sdl/PngImage.h"
#include "platform/sdl/SurfaceScale.h"

namespace qipan::platform {
namespace {

using Png = PictureDecoder::Png;

// A w x h opaque picture of stripes, so any resize shows in its pixels.
Png Stripes(int w, int h) {
    PngImage image;
    image.width = w;
    image.height = h;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto v = static_cast<std::uint8_t>((x * 37 + y * 11) % 256);
            image.pixels.push_back(Rgba{v, static_cast<std::uint8_t>(255 - v), 90, 255});
        }
    }
    return std::make_shared<const std::vector<std::uint8_t>>(EncodePng(image));
}

// A software renderer on a surface, to draw textures 1:1 and read them back.
struct Target {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Target() = default;
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    // The texture's pixels equal those of `expected` (its size, at the corner).
    bool Shows(SDL_Texture* texture, SDL_Surface* expected) const {
        int w = 0;
        int h = 0;
        if (texture == nullptr || expected == nullptr ||
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w != expected->w ||
            h != expected->h) {
            return false;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        const SDL_Rect at{0, 0, w, h};
        SDL_RenderCopy(renderer, texture, nullptr, &at);
        SDL_RenderPresent(renderer);
        for (int y = 0; y < h; ++y) {
            const auto* a = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            const auto* b =
                static_cast<const std::uint8_t*>(expected->pixels) + y * expected->pitch;
            if (!std::equal(a, a + w * 4, b)) {
                return false;
            }
        }
        return true;
    }
};

TEST(TextureCache, APictureDrawnOnlyAtHalfSizeNeverUploadsItsFullSize) {
    Target target;
    ASSERT_NE(target.renderer, nullptr);
    PictureDecoder decoder(1);
    TextureCache cache(target.renderer);
    cache.SetDecoder(&decoder);
    const Png png = Stripes(100, 60);
    decoder.Preload(png);
    int w = 0;
    int h = 0;
    ASSERT_TRUE(cache.Size(png, w, h));
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 60);
    std::optional<PictureDecoder::Decoded> here = PictureDecoder::Decode(*png);
    ASSERT_TRUE(here.has_value());
    const SDL_Rect all{0, 0, 100, 60};
    // At half size: the copy decoded ahead, as the resize would make it.
    const int whole[4] = {0, 0, 100, 60};
    const PictureDecoder::Surface half(ScaleSurface(here->pixels.get(), all, 50, 30));
    EXPECT_TRUE(target.Shows(cache.GetScaled(png, whole, 50, 30), half.get()));
    // Below half size: resized from that copy.
    const SDL_Rect halfArea{0, 0, 50, 30};
    const PictureDecoder::Surface smaller(ScaleSurface(half.get(), halfArea, 40, 24));
    EXPECT_TRUE(target.Shows(cache.GetScaled(png, whole, 40, 24), smaller.get()));
    // Above half size, or a part of it: from the full pixels.
    const PictureDecoder::Surface larger(ScaleSurface(here->pixels.get(), all, 70, 42));
    EXPECT_TRUE(target.Shows(cache.GetScaled(png, whole, 70, 42), larger.get()));
    const int part[4] = {10, 10, 40, 20};
    const SDL_Rect partArea{10, 10, 40, 20};
    const PictureDecoder::Surface cut(ScaleSurface(here->pixels.get(), partArea, 20, 10));
    EXPECT_TRUE(target.Shows(cache.GetScaled(png, part, 20, 10), cut.get()));
    EXPECT_EQ(cache.FullTextures(), 0U);
    // Drawn at its own size: uploaded then, once.
    EXPECT_TRUE(target.Shows(cache.Get(png), here->pixels.get()));
    EXPECT_EQ(cache.Get(png), cache.Get(png));
    EXPECT_EQ(cache.FullTextures(), 1U);
}

TEST(TextureCache, ResizedCopiesOutliveTheirScreenWithinTheBudget) {
    Target target;
    ASSERT_NE(target.renderer, nullptr);
    TextureCache cache(target.renderer);
    const Png png = Stripes(100, 60);
    const int whole[4] = {0, 0, 100, 60};
    // Copies of about 40 x 40 pixels; room for two of them.
    cache.SetScaledBudget(2U * 41U * 40U * 4U);
    SDL_Texture* a = cache.GetScaled(png, whole, 40, 41);
    SDL_Texture* b = cache.GetScaled(png, whole, 41, 40);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    cache.Prune();
    cache.Prune();
    // Unused since, and within the budget: still there.
    EXPECT_EQ(cache.ScaledCopies(), 2U);
    EXPECT_EQ(cache.GetScaled(png, whole, 40, 41), a);
    cache.Prune();
    // A third copy passes the budget: the one asked for longest ago goes.
    ASSERT_NE(cache.GetScaled(png, whole, 39, 40), nullptr);
    cache.Prune();
    EXPECT_EQ(cache.ScaledCopies(), 2U);
    EXPECT_EQ(cache.GetScaled(png, whole, 40, 41), a);
    // Copies asked for since the last Prune stay even past the budget.
    ASSERT_NE(cache.GetScaled(png, whole, 41, 40), nullptr);
    ASSERT_NE(cache.GetScaled(png, whole, 39, 40), nullptr);
    cache.Prune();
    EXPECT_EQ(cache.ScaledCopies(), 3U);
}

TEST(TextureCache, ACopyPreparedAheadIsTheOneItWouldMake) {
    Target target;
    ASSERT_NE(target.renderer, nullptr);
    PictureDecoder decoder(1);
    TextureCache cache(target.renderer);
    cache.SetDecoder(&decoder);
    const Png png = Stripes(100, 60);
    const int whole[4] = {0, 0, 100, 60};
    // Not decoded yet: nothing is decoded for it here.
    cache.PrepareScaled(png, whole, 70, 42);
    EXPECT_EQ(cache.Size(), 0U);
    EXPECT_EQ(cache.CopiesUnderWay(), 0U);
    decoder.Preload(png);
    int w = 0;
    int h = 0;
    ASSERT_TRUE(cache.Size(png, w, h));
    const int part[4] = {10, 10, 40, 20};
    cache.PrepareScaled(png, whole, 70, 42);
    cache.PrepareScaled(png, part, 20, 10);
    // The half-size copy decoded ahead needs no resize.
    cache.PrepareScaled(png, whole, 50, 30);
    EXPECT_EQ(cache.CopiesUnderWay(), 2U);
    std::optional<PictureDecoder::Decoded> here = PictureDecoder::Decode(*png);
    ASSERT_TRUE(here.has_value());
    const SDL_Rect all{0, 0, 100, 60};
    const PictureDecoder::Surface larger(ScaleSurface(here->pixels.get(), all, 70, 42));
    EXPECT_TRUE(target.Shows(cache.GetScaled(png, whole, 70, 42), larger.get()));
    const SDL_Rect partArea{10, 10, 40, 20};
    const PictureDecoder::Surface cut(ScaleSurface(here->pixels.get(), partArea, 20, 10));
    EXPECT_TRUE(target.Shows(cache.GetScaled(png, part, 20, 10), cut.get()));
    EXPECT_EQ(cache.CopiesUnderWay(), 0U);
    EXPECT_EQ(cache.ScaledCopies(), 2U);
    // A sprite whose size changes while hidden keeps one copy under way,
    // at its last size, until it shows (however long it stays hidden).
    cache.PrepareScaled(png, whole, 60, 36);
    cache.PrepareScaled(png, whole, 61, 37);
    EXPECT_EQ(cache.CopiesUnderWay(), 1U);
    cache.Prune();
    cache.Prune();
    EXPECT_EQ(cache.CopiesUnderWay(), 1U);
    const PictureDecoder::Surface last(ScaleSurface(here->pixels.get(), all, 61, 37));
    EXPECT_TRUE(target.Shows(cache.GetScaled(png, whole, 61, 37), last.get()));
    EXPECT_EQ(cache.CopiesUnderWay(), 0U);
}

TEST(TextureCache, CopiesOfAPictureThatHasGoneAreDropped) {
    Target target;
    ASSERT_NE(target.renderer, nullptr);
    TextureCache cache(target.renderer);
    Png png = Stripes(30, 30);
    const int all[4] = {0, 0, 30, 30};
    ASSERT_NE(cache.GetScaled(png, all, 10, 10), nullptr);
    ASSERT_NE(cache.GetScaled(png, all, 12, 12), nullptr);
    cache.Prune();
    EXPECT_EQ(cache.ScaledCopies(), 2U);
    png.reset();
    cache.Prune();
    EXPECT_EQ(cache.ScaledCopies(), 0U);
    EXPECT_EQ(cache.Size(), 0U);
}

TEST(TextureCache, BytesThatAreNoPictureHaveNoSizeAndNoTexture) {
    Target target;
    TextureCache cache(target.renderer);
    const auto junk = std::make_shared<const std::vector<std::uint8_t>>(16, std::uint8_t{7});
    int w = -1;
    int h = -1;
    EXPECT_FALSE(cache.Size(junk, w, h));
    EXPECT_EQ(cache.Get(junk), nullptr);
    const int whole[4] = {0, 0, 4, 4};
    EXPECT_EQ(cache.GetScaled(junk, whole, 2, 2), nullptr);
    EXPECT_EQ(cache.FullTextures(), 0U);
}

}  // namespace
}  // namespace qipan::platform
