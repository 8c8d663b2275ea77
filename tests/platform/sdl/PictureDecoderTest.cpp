/*
 * Checks that pictures given to PictureDecoder ahead of time come back as the same pixels a direct
 * decode gives, with a half-size copy beside them. The tests build PNG bytes in memory and hand
 * the shared pointer first to Preload, then to Take, which gives the result away so that a second
 * Take finds nothing. Surfaces are compared byte by byte, so the prepared copy must match the
 * plain resize exactly.
 */
#include "platform/sdl/PictureDecoder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sdl/PngImage.h"
#include "platform/sdl/SurfaceScale.h"

namespace qipan::platform {
namespace {

using Png = PictureDecoder::Png;

// A w x h picture: red on the left half, half-transparent blue on the right.
Png Picture(int w, int h) {
    PngImage image;
    image.width = w;
    image.height = h;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // w / 2 rounds down, so an odd width gives blue the extra column: a width of 9 has 4
            // red columns and 5 blue ones.
            image.pixels.push_back(x < w / 2 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 128});
        }
    }
    return std::make_shared<const std::vector<std::uint8_t>>(EncodePng(image));
}

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (a == nullptr || b == nullptr || a->w != b->w || a->h != b->h) {
        return false;
    }
    // Rows are compared one at a time because the pitch may include padding after the last pixel,
    // and padding need not match. Four bytes per pixel are assumed, so both surfaces must have a
    // 32-bit format.
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch;
        const auto* rb = static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch;
        if (!std::equal(ra, ra + a->w * 4, rb)) {
            return false;
        }
    }
    return true;
}

TEST(PictureDecoder, APreloadedPictureComesDecodedWithItsHalfSizeCopy) {
    PictureDecoder decoder(2);
    const Png png = Picture(64, 40);
    decoder.Preload(png);
    decoder.Preload(png);  // once
    std::optional<PictureDecoder::Decoded> decoded = decoder.Take(png);
    ASSERT_TRUE(decoded.has_value());
    ASSERT_TRUE(decoded->pixels);
    EXPECT_EQ(decoded->pixels->w, 64);
    EXPECT_EQ(decoded->pixels->h, 40);
    EXPECT_EQ(decoded->pixels->format->format, SDL_PIXELFORMAT_ARGB8888);
    // The right half has alpha 128, so the picture as a whole must not count as opaque.
    EXPECT_FALSE(decoded->opaque);
    // The pixels of a decode on this thread, and the resize the renderer
    // would make of them.
    std::optional<PictureDecoder::Decoded> here = PictureDecoder::Decode(*png);
    ASSERT_TRUE(here.has_value());
    EXPECT_TRUE(SamePixels(decoded->pixels.get(), here->pixels.get()));
    ASSERT_TRUE(decoded->half);
    const SDL_Rect all{0, 0, 64, 40};
    PictureDecoder::Surface resized(ScaleSurface(here->pixels.get(), all, 32, 20));
    EXPECT_TRUE(SamePixels(decoded->half.get(), resized.get()));
    // Taken once: held no more.
    EXPECT_EQ(decoder.Held(), 0U);
    EXPECT_FALSE(decoder.Take(png).has_value());
}

TEST(PictureDecoder, APictureNeverPreloadedOrNotAPngYieldsNone) {
    PictureDecoder decoder(1);
    EXPECT_FALSE(decoder.Take(Picture(8, 8)).has_value());
    const Png junk =
        std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{1, 2, 3});
    decoder.Preload(junk);
    EXPECT_FALSE(decoder.Take(junk).has_value());
    EXPECT_FALSE(decoder.Take(nullptr).has_value());
}

TEST(PictureDecoder, ManyPicturesDecodeTogether) {
    PictureDecoder decoder(4);
    std::vector<Png> pictures;
    for (int i = 1; i <= 12; ++i) {
        pictures.push_back(Picture(8 * i, 6 * i));
        decoder.Preload(pictures.back());
    }
    for (int i = 1; i <= 12; ++i) {
        // The sizes run from 8 x 6 to 96 x 72 with no two alike, so a result handed out for the
        // wrong picture shows in its width.
        std::optional<PictureDecoder::Decoded> decoded = decoder.Take(pictures[i - 1]);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->pixels->w, 8 * i);
    }
}

}  // namespace
}  // namespace qipan::platform
