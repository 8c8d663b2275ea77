/*
 * Keeps one append stream whose open state decides whether text is written. The constructor opens
 * it, Write queues a task, and WriteNow does the output on the worker thread. Failures are
 * collected as text under the lock and logged after it is released.
 */
#include "diagnostics/LogWriter.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/log/Logger.h"

namespace qipan {

namespace {
constexpr const char* kLogFileName = "log_{0}.txt";
}  // namespace

std::string LogWriter::FileNameFor(const platform::LocalDateTime& date) {
    std::string name(kLogFileName);
    // The 3 is the length of "{0}". The pattern must contain it, or find returns npos and replace
    // throws.
    name.replace(name.find("{0}"), 3, date.FormatDateStamp());
    return name;
}

// Not recursive: a thread holding it must not call anything that locks it again.
std::mutex& LogWriter::SharedLock() {
    static std::mutex lock;
    return lock;
}

LogWriter::LogWriter(std::filesystem::path logFolder, const platform::WallClock& clock)
    : _logPath(std::move(logFolder)) {
    // An empty clock falls back to the system clock.
    const auto today =
        platform::LocalDateTime::From(clock ? clock() : std::chrono::system_clock::now());
    _logFilePath = _logPath / FileNameFor(today);
    std::string failure;
    {
        std::lock_guard lock(SharedLock());
        std::error_code error;
        if (_logPath.empty()) {
            // The error code is tested, not the returned bool, which is also false when the folder
            // already exists.
            failure = "no log folder";
        } else if (std::filesystem::create_directories(_logPath, error); error) {
            failure = "cannot create '" + _logPath.string() + "': " + error.message();
        } else {
            // Append mode keeps the lines of earlier writers of that day.
            stream_.open(_logFilePath, std::ios::out | std::ios::app | std::ios::binary);
            if (!stream_.is_open()) {
                failure = "cannot open '" + _logFilePath.string() + "': " + std::strerror(errno);
            }
        }
    }
    // Reported outside the lock: the report may come back as a write.
    if (!failure.empty()) {
        platform::Log::Error("Log file not opened: " + failure);
    }
}

LogWriter::~LogWriter() {
    Release();
}

void LogWriter::Write(std::string text) {
    // The task holds a bare this, so the writer must outlive it; the destructor ensures that by
    // draining the queue through Release.
    worker_.Submit([this, text = std::move(text)] { WriteNow(text); });
}

void LogWriter::WriteNow(const std::string& text) {
    std::string failure;
    {
        std::lock_guard lock(SharedLock());
        if (!stream_.is_open()) {
            return;
        }
        stream_ << text << '\n';
        // Flushing before the check brings buffered write errors to light here.
        stream_.flush();
        if (!stream_) {
            failure = "writing '" + _logFilePath.string() + "' failed";
            stream_.close();  // no file from now on, so the report cannot loop
        }
    }
    if (!failure.empty()) {
        platform::Log::Error("Log file write failed: " + failure);
    }
}

void LogWriter::Flush() {
    worker_.WaitIdle();
}

void LogWriter::Release() {
    // Must come before the lock: pending WriteNow calls need the same mutex, so waiting while
    // holding it would deadlock.
    Flush();
    std::lock_guard lock(SharedLock());
    if (stream_.is_open()) {
        stream_.close();
    }
}

// Locks because the worker may close the stream after a failed write.
bool LogWriter::HasFile() const {
    std::lock_guard lock(SharedLock());
    return stream_.is_open();
}

}  // namespace qipan
