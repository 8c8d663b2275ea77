#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace qipan::platform {

// A wall-clock instant broken down in the local time zone.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    // The local breakdown of an instant.
    static LocalDateTime From(std::chrono::system_clock::time_point instant);
    // The current local date and time.
    static LocalDateTime Now();
    // The instant of a local date and time (the inverse of From).
    std::chrono::system_clock::time_point ToTimePoint() const;

    // Day of the year, 1 on 1 January (366 on 31 December of a leap year).
    int DayOfYear() const;

    // "yyyy-MM-dd HH:mm:ss,fff", e.g. "2026-12-18 00:30:25,123".
    std::string FormatLogTime() const;
    // "yyyyMMdd", e.g. "20261218".
    std::string FormatDateStamp() const;
    // "yyyyMMdd-HHmmss", e.g. "20261218-003025".
    std::string FormatFileStamp() const;

    bool operator==(const LocalDateTime&) const = default;
};

// Where code that needs the wall clock gets it; tests hand in a fixed one.
using WallClock = std::function<std::chrono::system_clock::time_point()>;
WallClock SystemWallClock();

}  // namespace qipan::platform
