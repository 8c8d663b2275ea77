#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "diagnostics/LogLevel.h"
#include "platform/log/LogType.h"
#include "platform/system/LocalDateTime.h"

namespace qipan {

class LogWriter;

// Diagnostics over the platform log. The first use of any member hooks the
// platform log: from then on every message of a level that passes
// CurrentScreenLevels is copied to the overlay (when copying is on and the
// application is running: the ScreenDebug singleton under the root "Main";
// messages logged on other threads are copied on the main thread's next
// frame), and every message of a level that passes
// CurrentWriteLevels is written to the day's log file (when writing is on).
// With the initial masks (4) only errors and exceptions pass.
class MDebug {
public:
    // General mask (not consulted by the copies), the overlay's and the file's.
    static inline std::atomic<std::uint8_t> CurrentLogLevels{7};
    static inline std::atomic<std::uint8_t> CurrentScreenLevels{4};
    static inline std::atomic<std::uint8_t> CurrentWriteLevels{4};

    // Plain message, warning and error to the platform log.
    static void Info(std::string_view message);
    static void Log(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    // File writing (off at first) and overlay copying (on at first).
    static void SetWriteLog(bool isOpen);
    static void SetScreenDebug(bool isOpen);

    // Closes the log file; the next file write opens a new writer.
    static void Release();

    // The current call stack, one frame per line, without the two innermost
    // frames (this function and its caller).
    static std::string GetStacksInfo();

    // The hook: called by the platform log for every message.
    static void ProcessExceptionReport(const std::string& message, const std::string& stackTrace,
                                       platform::LogType type);

    // Prefixes `text` with the local time ("yyyy-MM-dd HH:mm:ss,fff") and
    // hands it to the log writer, made on first use in the data folder's "log/".
    static void WriteLog(const std::string& text, LogLevel level);

    // The clock for line times and the log file's date (the system clock at
    // first). Tests set a fixed one.
    static void SetClock(platform::WallClock clock);

    // Waits until the writer has written every line handed to it.
    static void FlushLog();

    // Whether the hook is in place; does not install it.
    static bool IsHookInstalled();

private:
    struct State;
    static State& Shared();
    static void EnsureHooked();
    static void CopyToOverlay(std::string text, std::string stackTrace, platform::LogType type);
};

}  // namespace qipan
