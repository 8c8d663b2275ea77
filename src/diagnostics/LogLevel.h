// LogLevel: the scale of the diagnostics facility's masks. A message's
// severity is its platform::LogType (platform/log/LogType.h), the one
// severity type of the log; LevelOf() places each type on this scale, which
// only MDebug's filters and its file lines use.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/log/LogType.h"

namespace qipan {

// Levels of the diagnostics facility, used as bits of a mask.
enum class LogLevel : std::uint8_t {
    None = 0,
    Debug = 1,
    Info = 2,
    Warning = 3,
    Error = 4,
};

// A level passes a mask when level AND mask equals the level, taking the
// level values as bits (so Warning, 3, needs bits 1 and 2 of the mask).
constexpr bool PassesMask(LogLevel level, std::uint8_t mask) {
    const auto bits = static_cast<std::uint8_t>(level);
    return (bits & mask) == bits;
}

// The level a platform log message counts as: errors and exceptions are
// Error, warnings Warning, plain messages Info, assertions and anything else
// Debug.
constexpr LogLevel LevelOf(platform::LogType type) {
    switch (type) {
        case platform::LogType::Error:
        case platform::LogType::Exception:
            return LogLevel::Error;
        case platform::LogType::Warning:
            return LogLevel::Warning;
        case platform::LogType::Message:
            return LogLevel::Info;
        case platform::LogType::Assertion:
            return LogLevel::Debug;
    }
    return LogLevel::Debug;
}

// "Debug", "Info", "Warning", "Error" ("None" for None).
constexpr std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::None:
            return "None";
        case LogLevel::Debug:
            return "Debug";
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
    }
    return "None";
}

}  // namespace qipan
