/*
 * Checks the text formats of LocalDateTime, its conversion to and from system clock time points,
 * and its day count. The values are written as year, month, day, hour, minute, second and
 * millisecond.
 */
#include "platform/system/LocalDateTime.h"

#include <gtest/gtest.h>

namespace qipan::platform {
namespace {

TEST(LocalDateTime, FormatsWithZeroPadding) {
    // Small numbers show the padding: millisecond 7 has to come out as three digits, 007.
    const LocalDateTime t{2026, 12, 8, 0, 3, 5, 7};
    EXPECT_EQ(t.FormatLogTime(), "2026-12-08 00:03:05,007");
    EXPECT_EQ(t.FormatDateStamp(), "20261208");
    EXPECT_EQ(t.FormatFileStamp(), "20261208-000305");
}

TEST(LocalDateTime, RoundTripsThroughATimePoint) {
    // A leap day and the last millisecond of a day would show up a wrong carry or a lost fraction.
    const LocalDateTime cases[] = {
        {2026, 12, 18, 0, 30, 25, 123}, {2024, 2, 29, 23, 59, 59, 999}, {2000, 1, 1, 12, 0, 0, 0}};
    for (const auto& t : cases) {
        EXPECT_EQ(LocalDateTime::From(t.ToTimePoint()), t) << t.FormatLogTime();
    }
}

TEST(LocalDateTime, DayOfYearCountsFromTheFirstOfJanuary) {
    // The first of March is day 31 + 28 + 1 = 60, or 61 in a leap year such as 2024.
    const std::pair<LocalDateTime, int> cases[] = {{{2026, 1, 1, 0, 0, 0, 0}, 1},
                                                   {{2026, 3, 1, 0, 0, 0, 0}, 60},
                                                   {{2024, 3, 1, 0, 0, 0, 0}, 61},
                                                   {{2026, 12, 31, 23, 0, 0, 0}, 365},
                                                   {{2024, 12, 31, 23, 0, 0, 0}, 366}};
    for (const auto& [date, day] : cases) {
        EXPECT_EQ(date.DayOfYear(), day) << date.FormatLogTime();
    }
}

TEST(LocalDateTime, NowMatchesTheSystemClock) {
    const auto before = std::chrono::system_clock::now();
    const auto now = LocalDateTime::Now().ToTimePoint();
    const auto after = std::chrono::system_clock::now();
    // Now drops nothing coarser than a millisecond.
    EXPECT_GE(now, std::chrono::floor<std::chrono::milliseconds>(before));
    EXPECT_LE(now, after);
}

}  // namespace
}  // namespace qipan::platform
