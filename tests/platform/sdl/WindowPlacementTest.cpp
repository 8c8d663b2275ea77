/*
 * Checks how a window's place is written as text, read back, fitted to the connected displays and
 * applied to a real SDL window. The first three tests call the static functions of WindowPlacement
 * with plain values and need no window. The last two run on the SDL test suite and open a window,
 * where Restore puts a placement in and Placement reads it out. Comparisons use whole rectangles,
 * so one wrong coordinate fails a case.
 */
#include "platform/sdl/WindowPlacement.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "SdlTestEnvironment.h"
#include "platform/sdl/SdlWindow.h"

namespace qipan::platform {
namespace {

struct ParseCase {
    const char* text;
    // No value means that the text must be refused.
    std::optional<PixelRect> expected;
};

TEST(WindowPlacement, ReadsFourWholeNumbersWithAPositiveSizeOnly) {
    // Signs are accepted for the position but not for the size, and spaces are refused even after
    // a comma. The last row has a number too large for a 32-bit integer, which must be refused
    // rather than wrapped or clipped.
    const ParseCase cases[] = {
        {"10,20,360,640", PixelRect{10, 20, 360, 640}},
        {"-1200,-30,720,1280", PixelRect{-1200, -30, 720, 1280}},
        {"", std::nullopt},
        {"10,20,360", std::nullopt},
        {"10,20,360,640,5", std::nullopt},
        {"10,20,0,640", std::nullopt},
        {"10,20,360,-640", std::nullopt},
        {"a,20,360,640", std::nullopt},
        {"10, 20,360,640", std::nullopt},
        {"10,20,360,640 ", std::nullopt},
        {"99999999999,20,360,640", std::nullopt},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(WindowPlacement::ParseRect(c.text), c.expected) << '"' << c.text << '"';
    }
    const PixelRect rect{-5, 7, 400, 700};
    EXPECT_EQ(WindowPlacement::ParseRect(WindowPlacement::FormatRect(rect)), rect);
}

struct FitCase {
    const char* name;
    PixelRect stored;
    PixelRect expected;
};

TEST(WindowPlacement, KeepsThePlaceOnTheDisplayItOverlapsMostAndMovesItOnIfNeeded) {
    const std::vector<PixelRect> displays{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    // With no overlap at all the first display is used, so x 5000 comes back to 1920 - 540 = 1380.
    // The straddling window has 120 pixels of width on the first display and 420 on the second, so
    // it moves to x 1920. An oversized height is cut to the display without scaling the width, and
    // a tiny window grows to 180 by 320.
    const FitCase cases[] = {
        {"fits", {100, 50, 540, 960}, {100, 50, 540, 960}},
        {"on the second display", {2000, 10, 540, 960}, {2000, 10, 540, 960}},
        {"taller than the display", {100, 0, 720, 1400}, {100, 0, 720, 1080}},
        {"off to the right of every display", {5000, 100, 540, 960}, {1380, 100, 540, 960}},
        {"half off the first display's left edge", {-300, 40, 540, 960}, {0, 40, 540, 960}},
        {"straddling, mostly on the second", {1800, 0, 540, 960}, {1920, 0, 540, 960}},
        {"too small", {10, 10, 20, 30}, {10, 10, 180, 320}},
    };
    for (const FitCase& c : cases) {
        EXPECT_EQ(WindowPlacement::FitToDisplays(c.stored, displays), c.expected) << c.name;
    }
    // Without displays there is nothing to fit to, so the rectangle returns untouched, even below
    // the minimum size.
    EXPECT_EQ(WindowPlacement::FitToDisplays({1, 2, 3, 4}, {}), (PixelRect{1, 2, 3, 4}));
}

TEST(WindowPlacement, ComesBackFromItsStoredValues) {
    EXPECT_EQ(WindowPlacement::FromStored("30,40,500,890", 1),
              (WindowPlacement{{30, 40, 500, 890}, true}));
    EXPECT_EQ(WindowPlacement::FromStored("30,40,500,890", 0),
              (WindowPlacement{{30, 40, 500, 890}, false}));
    EXPECT_EQ(WindowPlacement::FromStored("", 1), std::nullopt) << "nothing stored yet";
    EXPECT_EQ(WindowPlacement::FromStored("garbage", 0), std::nullopt);
}

class SdlWindowPlacementTest : public testing::SdlSuite {};

TEST_F(SdlWindowPlacementTest, FullScreenAndBackKeepsTheWindowedPlace) {
    std::string error;
    const auto window = SdlWindow::Open("test", error);
    ASSERT_NE(window, nullptr) << error;
    const WindowPlacement wanted{{40, 30, 360, 640}, false};
    window->Restore(wanted);
    EXPECT_EQ(window->Placement(), wanted);
    window->ToggleFullScreen();
    EXPECT_TRUE(window->FullScreen());
    // The rectangle must stay the windowed one while the flag turns true. Were the full screen
    // size reported here, leaving full screen after a restart would have no smaller size to go
    // back to.
    EXPECT_EQ(window->Placement(), (WindowPlacement{wanted.rect, true}))
        << "full screen remembers the size it returns to";
    window->ToggleFullScreen();
    EXPECT_FALSE(window->FullScreen());
    EXPECT_EQ(window->Placement(), wanted);
}

TEST_F(SdlWindowPlacementTest, AnUnreadableIconIsRefusedWithTheFileNamed) {
    std::string error;
    const auto window = SdlWindow::Open("test", error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_FALSE(window->SetIcon("/nonexistent/AppIcon.png", error));
    EXPECT_NE(error.find("/nonexistent/AppIcon.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace qipan::platform
