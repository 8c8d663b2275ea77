#pragma once

#include <string_view>

namespace qipan::platform {

// The kinds of message the platform log carries. Plain messages, warnings and
// errors are what application code writes; exceptions and assertions are the
// kinds that failure reports and checks produce.
enum class LogType {
    Message,
    Warning,
    Error,
    Exception,
    Assertion,
};

// A short readable name for a log type ("Message", "Warning", ...).
std::string_view LogTypeName(LogType type);

}  // namespace qipan::platform
