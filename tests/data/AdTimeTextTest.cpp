/*
 * Checks that a date and time survives the round trip through Format and Parse, and that Parse
 * returns an empty optional for text outside that one fixed-width form.
 */
#include "data/AdTimeText.h"

#include <gtest/gtest.h>

#include <string>

namespace qipan {
namespace {

TEST(AdTimeText, WritesAndReadsBackTheSameDateAndTime) {
    platform::LocalDateTime time;
    time.year = 2024;
    time.month = 2;
    time.day = 29;
    time.hour = 23;
    time.minute = 59;
    time.second = 58;
    const std::string text = AdTimeText::Format(time);
    EXPECT_EQ(text, "2024-02-29 23:59:58");
    const auto back = AdTimeText::Parse(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, time);
    // 31 days of January plus 29 of February: the leap day is counted.
    EXPECT_EQ(back->DayOfYear(), 60);
}

class AdTimeTextRefuses : public ::testing::TestWithParam<std::string> {};

TEST_P(AdTimeTextRefuses, TextThatIsNoDateAndTime) {
    EXPECT_FALSE(AdTimeText::Parse(GetParam()).has_value()) << GetParam();
}

// Some values have the right shape but an impossible part, such as 29 February in 2023, which is
// no leap year; others miss the shape by one character, such as the trailing blank.
INSTANTIATE_TEST_SUITE_P(Malformed, AdTimeTextRefuses,
                         ::testing::Values("", "yesterday", "2023-02-29 10:00:00",
                                           "2024-13-01 10:00:00", "2024-01-32 10:00:00",
                                           "2024-01-01 24:00:00", "2024-01-01 10:60:00",
                                           "2024-01-01T10:00:00", "2024-1-01 10:00:00",
                                           "2024-01-01 10:00:00 ", "12/23/2026 4:53:57 PM"));

}  // namespace
}  // namespace qipan
