/*
 * Draws small lists of items into an offscreen frame, decodes the PNG it yields and compares
 * single pixels with values worked out by hand. Most frames are 72 x 128, a tenth of the 720 x
 * 1280 canvas, so ten canvas units make one pixel; canvas y points up while image rows count down.
 * Where the point is work that must not be done, the tests read the drawer's counters of decoded
 * pictures and full-size textures. Where drawing is skipped or cached, the frame must equal, byte
 * for byte, one drawn by a fresh frame.
 */
#include "platform/sdl/OffscreenFrame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "SdlTestEnvironment.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/PngImage.h"

namespace qipan::platform {
namespace {

using testing::SdlSuite;

// x and y name the lower-left corner, in canvas units. The fields not set here keep DrawItem's
// defaults.
DrawItem Fill(float x, float y, float w, float h, DrawColor color) {
    DrawItem item;
    item.kind = DrawKind::Fill;
    item.x = x;
    item.y = y;
    item.w = w;
    item.h = h;
    item.color = color;
    return item;
}

// Uses a new frame for each call, so nothing cached by an earlier list can show, and goes through
// PNG encoding and decoding on the way. It uses EXPECT because ASSERT needs a function returning
// void; after a failed decode the caller goes on with a default image.
PngImage Render(const DrawList& list, int width = 72, int height = 128) {
    OffscreenFrame frame(width, height);
    EXPECT_TRUE(frame.Valid());
    frame.Render(list);
    const std::optional<PngImage> image = DecodePng(frame.Png());
    EXPECT_TRUE(image.has_value());
    return image.value_or(PngImage{});
}

// Alpha is not compared. The tolerance takes up rounding: half of 255 may come out as 127 or 128.
void ExpectNear(Rgba actual, Rgba expected, int tolerance = 2) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

class OffscreenFrameTest : public SdlSuite {};

TEST_F(OffscreenFrameTest, ClearsToTheBackground) {
    DrawList list;
    list.background = {0.2F, 0.4F, 0.6F, 1.0F};
    const PngImage image = Render(list);
    ASSERT_EQ(image.width, 72);
    ASSERT_EQ(image.height, 128);
    // 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153. The first and the last pixel are checked, so
    // the clear has to reach both corners.
    ExpectNear(image.At(0, 0), {51, 102, 153, 255});
    ExpectNear(image.At(71, 127), {51, 102, 153, 255});
}

TEST_F(OffscreenFrameTest, FillsUseCanvasCoordinatesWithYUp) {
    DrawList list;
    list.background = {0.0F, 0.0F, 0.0F, 1.0F};
    // The lower-left quarter of the canvas, red.
    list.items.push_back(Fill(0.0F, 0.0F, 360.0F, 640.0F, {1.0F, 0.0F, 0.0F, 1.0F}));
    const PngImage image = Render(list);
    // Pixel (10, 100) is canvas (100, 280), inside the 360 x 640 quarter. (10, 20) is at canvas y
    // 1080, above it, and (60, 100) at canvas x 600, to its right. With y the wrong way round the
    // first two would swap.
    ExpectNear(image.At(10, 100), {255, 0, 0, 255});  // lower left
    ExpectNear(image.At(10, 20), {0, 0, 0, 255});     // upper left
    ExpectNear(image.At(60, 100), {0, 0, 0, 255});    // lower right
}

TEST_F(OffscreenFrameTest, LaterItemsDrawOverEarlierOnesAndAlphaBlends) {
    DrawList list;
    list.background = {0.0F, 0.0F, 0.0F, 1.0F};
    list.items.push_back(Fill(0.0F, 0.0F, 720.0F, 1280.0F, {0.0F, 0.0F, 1.0F, 1.0F}));
    list.items.push_back(Fill(0.0F, 640.0F, 720.0F, 640.0F, {0.0F, 1.0F, 0.0F, 1.0F}));
    // Half-transparent white over the blue lower half.
    list.items.push_back(Fill(0.0F, 0.0F, 360.0F, 640.0F, {1.0F, 1.0F, 1.0F, 0.5F}));
    const PngImage image = Render(list);
    ExpectNear(image.At(50, 20), {0, 255, 0, 255});
    ExpectNear(image.At(50, 100), {0, 0, 255, 255});
    // Half white over blue: red and green become 0.5 * 255 = 128, and blue stays at 255.
    ExpectNear(image.At(10, 100), {128, 128, 255, 255});
}

TEST_F(OffscreenFrameTest, SpritesAreTintedAndFaded) {
    PngImage sprite;
    sprite.width = 4;
    sprite.height = 4;
    sprite.pixels.assign(16, Rgba{255, 255, 255, 255});
    // The top row of the sprite is black.
    for (int x = 0; x < 4; ++x) {
        // Pixels are stored row by row from the top, so indexes 0 to 3 are the top row.
        sprite.pixels[static_cast<std::size_t>(x)] = Rgba{0, 0, 0, 255};
    }
    auto png = std::make_shared<const std::vector<std::uint8_t>>(EncodePng(sprite));
    ASSERT_FALSE(png->empty());

    DrawList list;
    list.background = {0.0F, 0.0F, 0.0F, 1.0F};
    DrawItem tinted;
    tinted.kind = DrawKind::Image;
    tinted.x = 0.0F;
    tinted.y = 0.0F;
    tinted.w = 720.0F;
    tinted.h = 1280.0F;
    // The colour multiplies the sprite: white becomes (255, 128, 0), while black stays black
    // whatever the tint.
    tinted.color = {1.0F, 0.5F, 0.0F, 1.0F};
    tinted.image.png = png;
    tinted.image.width = 4;
    tinted.image.height = 4;
    list.items.push_back(tinted);
    DrawItem faded = tinted;
    // A quarter of white over the orange: green is 0.25 * 255 + 0.75 * 128 = 159 and blue 0.25 *
    // 255 = 64. The check allows 3 because two blends round one after the other.
    faded.color = {1.0F, 1.0F, 1.0F, 0.25F};
    faded.x = 360.0F;
    faded.w = 360.0F;
    list.items.push_back(faded);
    const PngImage image = Render(list);
    ExpectNear(image.At(10, 2), {0, 0, 0, 255});        // black row stays black
    ExpectNear(image.At(10, 100), {255, 128, 0, 255});  // white tinted orange
    // A quarter of white over orange.
    ExpectNear(image.At(60, 100), {255, 159, 64, 255}, 3);
}

TEST_F(OffscreenFrameTest, PicturesOutOfSightAreNeitherDrawnNorDecoded) {
    PngImage sprite;
    sprite.width = 8;
    sprite.height = 8;
    sprite.pixels.assign(64, Rgba{200, 40, 40, 255});
    DrawItem picture;
    picture.kind = DrawKind::Image;
    picture.w = 100.0F;
    picture.h = 100.0F;
    picture.image.width = 8;
    picture.image.height = 8;
    struct Case {
        const char* what;
        float x, y;
        bool clip;
        bool decoded;
    };
    // The second and third pictures only touch the canvas: one starts at x 720, the other ends at
    // y 0. The last spans 680 to 780 by 1250 to 1350, so a corner of 40 x 30 units shows, and that
    // is enough to decode it.
    const Case cases[] = {
        {"in sight", 300.0F, 600.0F, false, true},
        {"past the right edge", 720.0F, 600.0F, false, false},
        {"below the canvas", 300.0F, -100.0F, false, false},
        {"outside its clip", 300.0F, 600.0F, true, false},
        {"partly in sight", 680.0F, 1250.0F, false, true},
    };
    for (const Case& c : cases) {
        // A new frame for each case: the counter starts again, and no picture is left over from
        // the case before.
        OffscreenFrame frame(72, 128);
        ASSERT_TRUE(frame.Valid());
        DrawList list;
        DrawItem item = picture;
        item.image.png = std::make_shared<const std::vector<std::uint8_t>>(EncodePng(sprite));
        item.x = c.x;
        item.y = c.y;
        if (c.clip) {
            item.clip = true;
            // The clip covers 0 to 200 both ways, while the picture starts at x 300, so nothing of
            // it is left to show.
            item.clipX = 0.0F;
            item.clipY = 0.0F;
            item.clipW = 200.0F;
            item.clipH = 200.0F;
        }
        list.items.push_back(item);
        frame.Render(list);
        EXPECT_EQ(frame.Drawer()->PicturesDecoded(), c.decoded ? 1U : 0U) << c.what;
    }
}

// An 8 x 8 picture of stripes in `color`; with a clear pixel unless opaque.
std::shared_ptr<const std::vector<std::uint8_t>> StripedPicture(Rgba color, bool opaque) {
    // `opaque` only leaves the pixels as they are: with an alpha below 255 in `color` the picture
    // is still see-through, as the lower one in the next test is.
    PngImage sprite;
    sprite.width = 8;
    sprite.height = 8;
    for (int i = 0; i < 64; ++i) {
        // Green rises by 4 from pixel to pixel, up to 63 * 4 = 252, which still fits a byte. No
        // two pixels are alike, so a shifted or flipped picture would show.
        const auto v = static_cast<std::uint8_t>(i * 4);
        sprite.pixels.push_back(Rgba{color.r, v, color.b, color.a});
    }
    if (!opaque) {
        // Index 9 is the second pixel of the second row. One clear pixel is enough to make the
        // picture no cover.
        sprite.pixels[9].a = 0;
    }
    return std::make_shared<const std::vector<std::uint8_t>>(EncodePng(sprite));
}

// The size of 8 x 8 belongs to the bytes from StripedPicture; a picture of another size needs its
// own width and height.
DrawItem Picture(float x, float y, float w, float h,
                 std::shared_ptr<const std::vector<std::uint8_t>> png) {
    DrawItem item;
    item.kind = DrawKind::Image;
    item.x = x;
    item.y = y;
    item.w = w;
    item.h = h;
    item.image.png = std::move(png);
    item.image.width = 8;
    item.image.height = 8;
    return item;
}

// A picture under a later item that paints all of it opaque is left out
// (not even decoded), the frame's pixels unchanged; under anything less it
// is drawn.
TEST_F(OffscreenFrameTest, APictureWhollyUnderAnOpaqueOneIsNotDrawn) {
    // The lower picture spans 200 to 500 by 400 to 700 and the upper one 150 to 550 by 350 to 750,
    // so the upper one covers it with 50 units to spare on each side.
    const DrawItem under =
        Picture(200.0F, 400.0F, 300.0F, 300.0F, StripedPicture(Rgba{20, 0, 200, 160}, false));
    const DrawItem board =
        Picture(150.0F, 350.0F, 400.0F, 400.0F, StripedPicture(Rgba{200, 0, 40, 255}, true));
    struct Case {
        const char* what;
        DrawItem over;
        bool clipUnder;  // the lower picture clipped to inside the upper one
        bool hidden;
    };
    // From here each variant changes one thing about the board. The sliced and the shaded one may
    // still be opaque all over, yet the picture below is expected to be drawn: drawing too much
    // costs time, leaving out too much would cost pixels.
    DrawItem faded = board;
    faded.color.a = 0.5F;
    DrawItem part = board;
    // Now spans 300 to 700 and leaves 200 to 300 of the lower picture in view. The clip used
    // further down, 320 to 500, lies wholly under it.
    part.x = 300.0F;
    DrawItem clear = board;
    clear.image.png = StripedPicture(Rgba{200, 0, 40, 255}, false);
    DrawItem sliced = board;
    sliced.image.borderLeft = 2;
    sliced.image.borderRight = 2;
    DrawItem turned = board;
    turned.angle = 10.0F;
    DrawItem shaded = board;
    shaded.gradient = true;
    shaded.gradientTop = {1.0F, 1.0F, 1.0F, 1.0F};
    shaded.gradientBottom = {0.5F, 0.5F, 0.5F, 1.0F};
    const Case cases[] = {
        {"an opaque picture over all of it", board, false, true},
        {"an opaque fill over all of it", Fill(150.0F, 350.0F, 400.0F, 400.0F, {0, 1, 0, 1}), false,
         true},
        {"a faded picture", faded, false, false},
        {"over a part of it", part, false, false},
        {"over all it shows through its clip", part, true, true},
        {"a picture with a clear pixel", clear, false, false},
        {"a sliced picture", sliced, false, false},
        {"a turned picture", turned, false, false},
        {"a shaded picture", shaded, false, false},
    };
    for (const Case& c : cases) {
        // A copy, so that the clip of one case does not carry over to the next.
        DrawItem lower = under;
        if (c.clipUnder) {
            lower.clip = true;
            lower.clipX = 320.0F;
            lower.clipY = 400.0F;
            lower.clipW = 180.0F;
            lower.clipH = 300.0F;
        }
        OffscreenFrame frame(72, 128);
        ASSERT_TRUE(frame.Valid());
        DrawList both;
        both.items = {lower, c.over};
        frame.Render(both);
        // A fill has nothing to decode, so it adds none to the count. The opaque fill expects 0
        // decodes, the opaque picture 1, and the faded one 2, its own and that of the picture
        // below.
        const std::size_t over = c.over.kind == DrawKind::Image ? 1U : 0U;
        EXPECT_EQ(frame.Drawer()->PicturesDecoded(), over + (c.hidden ? 0U : 1U)) << c.what;
        if (c.hidden) {
            DrawList alone;
            alone.items = {c.over};
            OffscreenFrame fresh(72, 128);
            fresh.Render(alone);
            // Leaving the picture out must not change the frame: it equals one in which the lower
            // item was never listed.
            EXPECT_EQ(frame.Png(), fresh.Png()) << c.what;
        }
    }
}

// The frame cache keeps a frame's unchanged leading items: a picture among
// them is drawn into it even when a later item of the frame hides it, so
// that it shows once that item moves away.
TEST_F(OffscreenFrameTest, APictureHiddenByAnItemThatMovesAwayShowsAgain) {
    const DrawItem under =
        Picture(200.0F, 400.0F, 300.0F, 300.0F, StripedPicture(Rgba{20, 0, 200, 160}, false));
    DrawItem over = Fill(150.0F, 350.0F, 400.0F, 400.0F, {0, 1, 0, 1});
    OffscreenFrame frame(72, 128);
    ASSERT_TRUE(frame.Valid());
    DrawList list;
    list.items = {under, over};
    // In the first frame the fill hides the picture completely.
    frame.Render(list);
    // Another colour: the picture goes into the cache, still under it.
    list.items[1].color = {0, 0, 1, 1};
    frame.Render(list);
    // The fill now starts at 600, to the right of the picture's edge at 500, so the whole picture
    // has to show.
    list.items[1].x = 600.0F;
    frame.Render(list);
    OffscreenFrame fresh(72, 128);
    fresh.Render(list);
    // The fresh frame has no history, so a picture missing from the cache, or a rest of the old
    // fill, would make the two differ.
    EXPECT_EQ(frame.Png(), fresh.Png());
    // One decode for three frames: the picture is not decoded anew when it comes into sight.
    EXPECT_EQ(frame.Drawer()->PicturesDecoded(), 1U);
}

// A part of a bigger picture (an atlas page) shown smaller, turned or
// mirrored: drawn from a copy at the size it shows, the page never uploaded
// whole.
TEST_F(OffscreenFrameTest, TurnedAndMirroredSpritesAreDrawnFromACopyAtTheirSize) {
    // The page: the sprite (left 32 x 32: green, then yellow) and red beside it.
    PngImage page;
    page.width = 64;
    page.height = 32;
    // The red half is there to be noticed: red in the result would mean that pixels beside the
    // sprite were picked up.
    page.pixels.assign(64 * 32, Rgba{255, 0, 0, 255});
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            page.pixels[static_cast<std::size_t>(y * 64 + x)] =
                x < 16 ? Rgba{0, 255, 0, 255} : Rgba{255, 255, 0, 255};
        }
    }
    const auto png = std::make_shared<const std::vector<std::uint8_t>>(EncodePng(page));
    struct Case {
        const char* what;
        float angle;
        bool mirrored;
        Rgba left;  // the drawn square's left and right thirds
        Rgba right;
    };
    // Drawn plainly, the sprite is green on the left and yellow on the right. A mirroring or a
    // half turn swaps the two; both together put them back.
    const Case cases[] = {
        {"mirrored", 0.0F, true, {255, 255, 0, 255}, {0, 255, 0, 255}},
        {"half a turn", 180.0F, false, {255, 255, 0, 255}, {0, 255, 0, 255}},
        {"turned and mirrored", 180.0F, true, {0, 255, 0, 255}, {255, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        OffscreenFrame frame(72, 128);
        ASSERT_TRUE(frame.Valid());
        DrawList list;
        list.background = {0.0F, 0.0F, 0.0F, 1.0F};
        DrawItem item;
        item.kind = DrawKind::Image;
        item.x = 260.0F;  // 20 x 20 pixels about the frame's centre
        item.y = 540.0F;
        item.w = 200.0F;
        item.h = 200.0F;
        item.angle = c.angle;
        item.mirrored = c.mirrored;
        item.image.png = png;
        item.image.width = 64;
        item.image.height = 32;
        // Only the 32 x 32 part is to be drawn, while width and height above give the whole page.
        item.image.srcW = 32;
        item.image.srcH = 32;
        list.items.push_back(item);
        frame.Render(list);
        EXPECT_EQ(frame.Drawer()->FullSizeTextures(), 0U) << c.what;
        const std::optional<PngImage> image = DecodePng(frame.Png());
        ASSERT_TRUE(image.has_value());
        // ExpectNear reports the same lines for all cases; the trace adds the name of the case
        // that failed.
        SCOPED_TRACE(c.what);
        // The square covers columns 26 to 46 and its colours meet at 36, so columns 29 and 43 lie
        // well inside one colour each.
        ExpectNear(image->At(29, 64), c.left);
        ExpectNear(image->At(43, 64), c.right);
    }
}

// A picture over the whole canvas hides what is under it only where its
// pixels are opaque.
TEST_F(OffscreenFrameTest, AFullCanvasPictureShowsWhatIsUnderItsClearPixels) {
    struct Case {
        const char* what;
        std::uint8_t topLeftAlpha;
        Rgba topLeft;
    };
    const Case cases[] = {
        {"opaque", 255, {0, 0, 255, 255}},
        {"clear top-left quarter", 0, {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        PngImage sprite;
        sprite.width = 2;
        sprite.height = 2;
        sprite.pixels.assign(4, Rgba{0, 0, 255, 255});
        // Pixel 0 is the top-left one of four and, stretched over the canvas, fills the top-left
        // quarter.
        sprite.pixels[0].a = c.topLeftAlpha;
        DrawList list;
        // Background and fill differ in colour: if the fill were left out because a picture covers
        // the canvas, the clear quarter would show green instead of red.
        list.background = {0.0F, 1.0F, 0.0F, 1.0F};
        list.items.push_back(Fill(0.0F, 0.0F, 720.0F, 1280.0F, {1.0F, 0.0F, 0.0F, 1.0F}));
        DrawItem picture;
        picture.kind = DrawKind::Image;
        picture.w = 720.0F;
        picture.h = 1280.0F;
        picture.image.png = std::make_shared<const std::vector<std::uint8_t>>(EncodePng(sprite));
        picture.image.width = 2;
        picture.image.height = 2;
        list.items.push_back(picture);
        const PngImage image = Render(list);
        SCOPED_TRACE(c.what);
        ExpectNear(image.At(10, 10), c.topLeft);
        ExpectNear(image.At(60, 100), {0, 0, 255, 255});
    }
}

TEST_F(OffscreenFrameTest, SlicedSpritesKeepTheirBorders) {
    // 3 x 3 sprite: a red frame one pixel wide around a blue centre.
    PngImage sprite;
    sprite.width = 3;
    sprite.height = 3;
    sprite.pixels.assign(9, Rgba{255, 0, 0, 255});
    // Index 4 is the middle pixel of the 3 x 3.
    sprite.pixels[4] = Rgba{0, 0, 255, 255};
    DrawList list;
    DrawItem item;
    item.kind = DrawKind::Image;
    item.x = 0.0F;
    item.y = 0.0F;
    item.w = 720.0F;
    item.h = 1280.0F;
    item.image.png = std::make_shared<const std::vector<std::uint8_t>>(EncodePng(sprite));
    item.image.borderLeft = 1;
    item.image.borderRight = 1;
    item.image.borderTop = 1;
    item.image.borderBottom = 1;
    list.items.push_back(item);
    // At the design size a one-pixel border stays one pixel wide.
    const PngImage image = Render(list, 720, 1280);
    ExpectNear(image.At(0, 640), {255, 0, 0, 255});
    ExpectNear(image.At(719, 640), {255, 0, 0, 255});
    ExpectNear(image.At(360, 0), {255, 0, 0, 255});
    ExpectNear(image.At(360, 1279), {255, 0, 0, 255});
    // Stretched without its borders the red frame would be 240 pixels wide here, so blue at column
    // 1, right beside the edge, shows that the borders kept their size.
    ExpectNear(image.At(1, 640), {0, 0, 255, 255});
    ExpectNear(image.At(360, 640), {0, 0, 255, 255});
    ExpectNear(image.At(718, 1), {0, 0, 255, 255});
}

TEST_F(OffscreenFrameTest, CorruptSpriteBytesDrawNothingAndDoNotCrash) {
    DrawList list;
    list.background = {0.0F, 0.0F, 0.0F, 1.0F};
    DrawItem item;
    item.kind = DrawKind::Image;
    item.w = 720.0F;
    item.h = 1280.0F;
    // Starts like a PNG signature and then breaks off, so the decoder has to give up. The picture
    // would cover the canvas, but only the black background may show.
    item.image.png = std::make_shared<const std::vector<std::uint8_t>>(
        std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 1, 2, 3});
    list.items.push_back(item);
    const PngImage image = Render(list);
    ExpectNear(image.At(36, 64), {0, 0, 0, 255});
}

TEST_F(OffscreenFrameTest, ChineseTextDrawsGlyphPixels) {
    DrawList list;
    list.background = {0.0F, 0.0F, 0.0F, 1.0F};
    DrawItem text;
    text.kind = DrawKind::Text;
    text.x = 0.0F;
    text.y = 0.0F;
    text.w = 720.0F;
    text.h = 1280.0F;
    text.color = {1.0F, 1.0F, 1.0F, 1.0F};
    text.text.text = "棋盘 象棋";
    text.text.family = "LXGW WenKai";
    // The frame is half the design size, so glyphs of 120 units come out about 60 pixels high.
    text.text.size = 120;
    text.text.alignH = TextAlignH::Center;
    text.text.alignV = TextAlignV::Middle;
    list.items.push_back(text);
    const PngImage image = Render(list, 360, 640);
    int lit = 0;
    int litOutsideMiddle = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y).r > 128) {
                ++lit;
                // The frame's middle row is 320, and a line of 60 pixels about it reaches from 290
                // to 350. The band from 240 to 400 leaves some room for the font's own metrics.
                if (y < 240 || y > 400) {
                    ++litOutsideMiddle;
                }
            }
        }
    }
    EXPECT_GT(lit, 500);             // two and two glyphs of 60 pixels
    EXPECT_EQ(litOutsideMiddle, 0);  // centred vertically
}

// The height sets the scale, 128 / 1280 = 0.1, so the canvas is 72 pixels wide and starts at (256
// - 72) / 2 = 92. Columns 10 and 250 are in the bars, where neither the white background nor the
// oversized fill may reach.
TEST_F(OffscreenFrameTest, BarsStayBlackInAWideFrame) {
    DrawList list;
    list.background = {1.0F, 1.0F, 1.0F, 1.0F};
    // A fill larger than the canvas is clipped to it.
    list.items.push_back(Fill(-1000.0F, -1000.0F, 3000.0F, 3000.0F, {1.0F, 0.0F, 0.0F, 1.0F}));
    const PngImage image = Render(list, 256, 128);  // canvas 72 x 128 in the middle
    ExpectNear(image.At(10, 64), {0, 0, 0, 255});
    ExpectNear(image.At(128, 64), {255, 0, 0, 255});
    ExpectNear(image.At(250, 64), {0, 0, 0, 255});
}

TEST_F(OffscreenFrameTest, SavesAReadablePngFile) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "qipan_offscreen_test.png";
    DrawList list;
    list.background = {0.0F, 1.0F, 0.0F, 1.0F};
    // Made without a size, the frame has the design size; the width and height read back below
    // depend on that.
    OffscreenFrame frame;
    frame.Render(list);
    ASSERT_TRUE(frame.SavePng(file));
    const std::optional<PngImage> image = ReadPngFile(file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 720);
    EXPECT_EQ(image->height, 1280);
    ExpectNear(image->At(360, 640), {0, 255, 0, 255});
    std::filesystem::remove(file);
}

// SavePng reports the failure by its result and does not create the missing folder.
TEST_F(OffscreenFrameTest, SavingIntoAMissingFolderFails) {
    OffscreenFrame frame(8, 8);
    frame.Render(DrawList{});
    EXPECT_FALSE(frame.SavePng("/nonexistent-folder/qipan/x.png"));
}

}  // namespace
}  // namespace qipan::platform
