#include "diagnostics/ScreenDebug.h"

#include <gtest/gtest.h>

#include <string>

namespace qipan {
namespace {

using platform::LogType;

TEST(ScreenDebug, TheTwentySecondEntryDropsTheFirst) {
    ScreenDebug overlay;
    for (int i = 1; i <= 21; ++i) {
        overlay.LogInfo("error " + std::to_string(i), "trace", LogType::Error);
    }
    EXPECT_EQ(overlay.Count(), 21U);
    EXPECT_EQ(overlay.Lines().front().text, "error 1");
    overlay.LogInfo("error 22", "trace", LogType::Error);
    const auto lines = overlay.Lines();
    ASSERT_EQ(lines.size(), 21U);
    EXPECT_EQ(lines.front().text, "error 2");
    EXPECT_EQ(lines.back().text, "error 22");
    EXPECT_EQ(lines.back().stackTrace, "trace");
    EXPECT_EQ(lines.back().type, LogType::Error);
}

TEST(ScreenDebug, ClearEmptiesAndVisibilityToggles) {
    ScreenDebug overlay;
    overlay.LogInfo("x", "", LogType::Warning);
    overlay.Clear();
    EXPECT_EQ(overlay.Count(), 0U);
    EXPECT_TRUE(overlay.isVisible());
    overlay.ToggleVisible();
    EXPECT_FALSE(overlay.isVisible());
    overlay.setVisible(true);
    EXPECT_TRUE(overlay.isVisible());
    overlay.setScrollPosition({0.0F, 120.0F});
    EXPECT_FLOAT_EQ(overlay.scrollPosition().y, 120.0F);
}

TEST(ScreenDebug, ColoursByType) {
    const std::pair<LogType, OverlayColor> cases[] = {{LogType::Assertion, OverlayColor::White},
                                                      {LogType::Error, OverlayColor::Red},
                                                      {LogType::Exception, OverlayColor::Red},
                                                      {LogType::Message, OverlayColor::White},
                                                      {LogType::Warning, OverlayColor::Yellow}};
    for (auto [type, colour] : cases) {
        EXPECT_EQ(ScreenDebug::ColorOf(type), colour) << platform::LogTypeName(type);
    }
}

}  // namespace
}  // namespace qipan
