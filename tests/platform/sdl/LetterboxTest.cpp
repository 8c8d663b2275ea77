/*
 * Checks the geometry between a window and the 720 x 1280 canvas, whose y axis points up while
 * pixel rows count down. Letterbox turns an output size into a centred viewport and a scale and
 * maps canvas points to pixels; WindowPointerMap goes the other way, from mouse and touch
 * positions to the canvas. FitWindowToBounds picks a window size that fits a given area. The first
 * two run over tables of sizes with results worked out by hand.
 */
#include "platform/render/Letterbox.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/WindowPointerMap.h"

namespace qipan::platform {
namespace {

// An output size in pixels with the viewport and scale expected for it. The smaller ratio decides:
// for 1000 x 640, 1000 / 720 is 1.39 and 640 / 1280 is 0.5, so the scale is 0.5, the viewport 360
// x 640, and its left edge (1000 - 360) / 2 = 320.
struct BoxCase {
    int width;
    int height;
    PixelRect viewport;
    float scale;
};

class LetterboxSizes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(LetterboxSizes, CentresTheCanvasKeepingItsAspect) {
    const BoxCase c = GetParam();
    const Letterbox box(c.width, c.height);
    EXPECT_EQ(box.Viewport(), c.viewport);
    EXPECT_FLOAT_EQ(box.Scale(), c.scale);
    // The canvas corners land on the viewport corners.
    const FloatPoint topLeft = box.CanvasToPixel(0.0F, 1280.0F);
    const FloatPoint bottomRight = box.CanvasToPixel(720.0F, 0.0F);
    // Half a pixel of tolerance, since the viewport has whole pixels and the mapped corner does
    // not. Canvas y 1280 is the top edge, so it lands on the viewport's smallest y.
    EXPECT_NEAR(topLeft.x, c.viewport.x, 0.5F);
    EXPECT_NEAR(topLeft.y, c.viewport.y, 0.5F);
    EXPECT_NEAR(bottomRight.x, c.viewport.x + c.viewport.w, 0.5F);
    EXPECT_NEAR(bottomRight.y, c.viewport.y + c.viewport.h, 0.5F);
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxSizes,
                         ::testing::Values(BoxCase{720, 1280, {0, 0, 720, 1280}, 1.0F},
                                           BoxCase{360, 640, {0, 0, 360, 640}, 0.5F},
                                           // Wider than 9:16: bars left and right.
                                           BoxCase{1280, 1280, {280, 0, 720, 1280}, 1.0F},
                                           BoxCase{1000, 640, {320, 0, 360, 640}, 0.5F},
                                           // Taller than 9:16: bars top and bottom.
                                           BoxCase{720, 1480, {0, 100, 720, 1280}, 1.0F},
                                           BoxCase{1440, 2560, {0, 0, 1440, 2560}, 2.0F}),
                         [](const ::testing::TestParamInfo<BoxCase>& info) {
                             // The size becomes the test's name, and names must be unique within a
                             // suite: two cases of one size would clash.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// An output without any area gives an empty viewport and scale 0, not a division by zero or a
// negative offset.
TEST(Letterbox, ZeroSizedOutputHasNoViewport) {
    const Letterbox box(0, 0);
    EXPECT_EQ(box.Viewport(), (PixelRect{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(box.Scale(), 0.0F);
}

TEST(Letterbox, AdjacentRectanglesShareAnEdge) {
    // The scale is 500 / 720 = 0.694, so canvas y 333.3 lies about 231.5 pixels above the lower
    // edge, between two pixel rows.
    const Letterbox box(500, 889);
    const PixelRect lower = box.CanvasRectToPixels(0.0F, 0.0F, 100.0F, 333.3F);
    const PixelRect upper = box.CanvasRectToPixels(0.0F, 333.3F, 100.0F, 100.0F);
    // The shared edge must round the same way for both rectangles. Rounding a height apart from
    // its position could leave a gap or an overlap of one row.
    EXPECT_EQ(upper.y + upper.h, lower.y);
}

// Window size in points, output size in pixels, a pointer position in window points, and the
// canvas point expected for it. At half size (90, 160) becomes x = 90 / 0.5 = 180 and y = (640 -
// 160) / 0.5 = 960.
struct PointCase {
    int windowW;
    int windowH;
    int pixelW;
    int pixelH;
    float windowX;
    float windowY;
    float canvasX;
    float canvasY;
};

class PointerMapping : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointerMapping, WindowPointsMapToCanvasCoordinates) {
    const PointCase c = GetParam();
    const WindowPointerMap map(c.windowW, c.windowH, c.pixelW, c.pixelH);
    const FloatPoint p = map.FromWindowPoint(c.windowX, c.windowY);
    EXPECT_NEAR(p.x, c.canvasX, 0.01F);
    EXPECT_NEAR(p.y, c.canvasY, 0.01F);
    // A touch at the same place of the window maps to the same point.
    const FloatPoint t = map.FromTouch(c.windowX / static_cast<float>(c.windowW),
                                       c.windowY / static_cast<float>(c.windowH));
    // A touch comes as a fraction of the window, from 0 to 1: the half-size case passes 90 / 360 =
    // 0.25 and 160 / 640 = 0.25.
    EXPECT_NEAR(t.x, c.canvasX, 0.01F);
    EXPECT_NEAR(t.y, c.canvasY, 0.01F);
}

INSTANTIATE_TEST_SUITE_P(Windows, PointerMapping,
                         ::testing::Values(
                             // Design size: the top-left window corner is the canvas's upper-left.
                             PointCase{720, 1280, 720, 1280, 0.0F, 0.0F, 0.0F, 1280.0F},
                             PointCase{720, 1280, 720, 1280, 360.0F, 640.0F, 360.0F, 640.0F},
                             PointCase{720, 1280, 720, 1280, 720.0F, 1280.0F, 720.0F, 0.0F},
                             // Half size.
                             PointCase{360, 640, 360, 640, 90.0F, 160.0F, 180.0F, 960.0F},
                             // Square window: bars of 280 px at the sides.
                             PointCase{1280, 1280, 1280, 1280, 280.0F, 0.0F, 0.0F, 1280.0F},
                             PointCase{1280, 1280, 1280, 1280, 640.0F, 640.0F, 360.0F, 640.0F},
                             // In the left bar: left of the canvas.
                             PointCase{1280, 1280, 1280, 1280, 140.0F, 1280.0F, -140.0F, 0.0F},
                             // Tall window: bars of 100 px above and below.
                             PointCase{720, 1480, 720, 1480, 720.0F, 100.0F, 720.0F, 1280.0F},
                             // High-density display: window points are half the pixels.
                             PointCase{360, 640, 720, 1280, 180.0F, 320.0F, 360.0F, 640.0F},
                             PointCase{500, 1000, 1000, 2000, 250.0F, 500.0F, 360.0F, 640.0F}),
                         [](const ::testing::TestParamInfo<PointCase>& info) {
                             // The index comes first because several cases share their sizes and
                             // would otherwise get the same name. The first one is
                             // "0_720x1280_px720x1280".
                             const PointCase& c = info.param;
                             return std::to_string(info.index) + "_" + std::to_string(c.windowW) +
                                    "x" + std::to_string(c.windowH) + "_px" +
                                    std::to_string(c.pixelW) + "x" + std::to_string(c.pixelH);
                         });

TEST(FitWindowToBounds, ScalesDownToTheUsableHeight) {
    // 1080p display with a panel: 1080 - 40 usable, less the frame allowance.
    const PixelRect fit = FitWindowToBounds(1920, 1040);
    // The height is the limit here: 992 rows give a width of 992 * 720 / 1280 = 558. The ratio
    // below has some tolerance because the width is a whole number.
    EXPECT_EQ(fit.h, 1040 - 48);
    EXPECT_NEAR(static_cast<float>(fit.w) / static_cast<float>(fit.h), 720.0F / 1280.0F, 0.01F);
}

// 2160 rows leave room for more than 1280, but the window is only ever scaled down, not up.
TEST(FitWindowToBounds, NeverExceedsTheDesignSize) {
    EXPECT_EQ(FitWindowToBounds(3840, 2160), (PixelRect{0, 0, 720, 1280}));
}

}  // namespace
}  // namespace qipan::platform
