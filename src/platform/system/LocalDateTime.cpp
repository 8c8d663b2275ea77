/*
 * Converts between system_clock instants and calendar fields in the local time zone, and formats
 * those fields as text. From hands the whole seconds to the C library and carries the milliseconds
 * alongside; ToTimePoint joins the two again. DayOfYear and the formatters use the stored fields
 * alone, so the time zone plays no part in them.
 */
#include "platform/system/LocalDateTime.h"

#include <ctime>

#include <fmt/format.h>

namespace qipan::platform {

LocalDateTime LocalDateTime::From(std::chrono::system_clock::time_point instant) {
    using namespace std::chrono;
    // floor rounds toward the past, so the milliseconds stay in 0..999 even before 1970: -0.25 s
    // becomes second -1 plus 750 ms.
    const auto seconds = floor<std::chrono::seconds>(instant);
    const auto millis = duration_cast<milliseconds>(instant - seconds).count();
    const std::time_t t = system_clock::to_time_t(seconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    LocalDateTime out;
    out.year = parts.tm_year + 1900;
    out.month = parts.tm_mon + 1;
    out.day = parts.tm_mday;
    out.hour = parts.tm_hour;
    out.minute = parts.tm_min;
    out.second = parts.tm_sec;
    out.millisecond = static_cast<int>(millis);
    return out;
}

LocalDateTime LocalDateTime::Now() {
    return From(std::chrono::system_clock::now());
}

std::chrono::system_clock::time_point LocalDateTime::ToTimePoint() const {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // A negative value makes mktime work out whether daylight saving applies; a fixed 0 would
    // shift summer times in zones that use it.
    parts.tm_isdst = -1;
    const std::time_t t = std::mktime(&parts);
    return std::chrono::system_clock::from_time_t(t) + std::chrono::milliseconds(millisecond);
}

int LocalDateTime::DayOfYear() const {
    using namespace std::chrono;
    const sys_days date{year_month_day{std::chrono::year{year},
                                       std::chrono::month{static_cast<unsigned>(month)},
                                       std::chrono::day{static_cast<unsigned>(day)}}};
    const sys_days first{year_month_day{std::chrono::year{year}, January, std::chrono::day{1}}};
    // 1 February is 31 days after 1 January, so it gives 32.
    return static_cast<int>((date - first).count()) + 1;
}

std::string LocalDateTime::FormatLogTime() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02},{:03}", year, month, day, hour, minute,
                       second, millisecond);
}

std::string LocalDateTime::FormatDateStamp() const {
    return fmt::format("{:04}{:02}{:02}", year, month, day);
}

std::string LocalDateTime::FormatFileStamp() const {
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", year, month, day, hour, minute, second);
}

WallClock SystemWallClock() {
    return [] { return std::chrono::system_clock::now(); };
}

}  // namespace qipan::platform
