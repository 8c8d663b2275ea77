/*
 * Appends log lines to a file named after the day, using a background worker so that callers do
 * not wait for the disk. The constructor prunes old days and opens the file; Write queues a job,
 * and WriteNow appends the text, rotating the file when it would grow too large. The stream and
 * its byte count are guarded by one lock shared by all writers in the process. If the file cannot
 * be opened or a write fails, the writer stays usable but drops further text.
 */
#include "diagnostics/LogWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/log/Logger.h"

namespace qipan {

namespace {
constexpr const char* kLogFileName = "log_{0}.txt";

// Removes the oldest day files (and their rotated halves) beyond `keep` days.
void PruneOldDays(const std::filesystem::path& folder, std::size_t keep) {
    // Filesystem failures go into this error code and are not reported: a file that cannot be
    // removed does not stop logging. Rotated halves end in ".1", so they are not counted as days.
    std::error_code error;
    std::vector<std::filesystem::path> days;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("log_") && name.ends_with(".txt")) {
            days.push_back(entry.path());
        }
    }
    if (days.size() <= keep) {
        return;
    }
    // yyyyMMdd in the names: the name order is the date order.
    std::sort(days.begin(), days.end());
    // With 10 files and keep at 7, indexes 0 to 2 are removed, the three oldest.
    for (std::size_t i = 0; i + keep < days.size(); ++i) {
        std::filesystem::remove(days[i], error);
        std::filesystem::remove(days[i].string() + ".1", error);
    }
}

}  // namespace

std::string LogWriter::FileNameFor(const platform::LocalDateTime& date) {
    std::string name(kLogFileName);
    // The three characters "{0}" give way to the date stamp, as in log_20240305.txt.
    name.replace(name.find("{0}"), 3, date.FormatDateStamp());
    return name;
}

std::mutex& LogWriter::SharedLock() {
    static std::mutex lock;
    return lock;
}

LogWriter::LogWriter(std::filesystem::path logFolder, const platform::WallClock& clock)
    : _logPath(std::move(logFolder)) {
    // An empty clock falls back to the system clock. The file name is fixed here, so a writer that
    // runs past midnight goes on in the same file.
    const auto today =
        platform::LocalDateTime::From(clock ? clock() : std::chrono::system_clock::now());
    _logFilePath = _logPath / FileNameFor(today);
    std::string failure;
    {
        std::lock_guard lock(SharedLock());
        std::error_code error;
        // create_directories returns false for a folder that already exists, so the error code
        // decides, not the result.
        if (_logPath.empty()) {
            failure = "no log folder";
        } else if (std::filesystem::create_directories(_logPath, error); error) {
            failure = "cannot create '" + _logPath.string() + "': " + error.message();
        } else {
            PruneOldDays(_logPath, kKeptDays);
            stream_.open(_logFilePath, std::ios::out | std::ios::app | std::ios::binary);
            if (!stream_.is_open()) {
                failure = "cannot open '" + _logFilePath.string() + "': " + std::strerror(errno);
            } else {
                // Appending may continue a file from an earlier run, so the count starts at its
                // present size.
                size_ = std::filesystem::file_size(_logFilePath, error);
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
    // The job owns its text, because it can run after Write has returned. It also uses this
    // object, which is why the destructor waits for the worker.
    worker_.Submit([this, text = std::move(text)] { WriteNow(text); });
}

void LogWriter::WriteNow(const std::string& text) {
    std::string failure;
    {
        std::lock_guard lock(SharedLock());
        if (!stream_.is_open()) {
            return;
        }
        // The extra 1 is the newline. An empty file is never rotated, so a text larger than the
        // limit is still written whole.
        if (size_ > 0 && size_ + text.size() + 1 > kMaxFileBytes) {
            Rotate();
        }
        // Rotate reopens the stream and can fail to do so.
        if (!stream_.is_open()) {
            return;
        }
        stream_ << text << '\n';
        size_ += text.size() + 1;
        stream_.flush();
        // Checked after the flush, since an error on buffered text may only show then.
        if (!stream_) {
            failure = "writing '" + _logFilePath.string() + "' failed";
            stream_.close();  // no file from now on, so the report cannot loop
        }
    }
    if (!failure.empty()) {
        platform::Log::Error("Log file write failed: " + failure);
    }
}

// Called with the shared lock held. If the rename fails, the old file is reopened for appending
// and its full size is counted again, so no lines are lost and the next write tries to rotate once
// more.
void LogWriter::Rotate() {
    // The full file becomes "<name>.1" (replacing an older one) and a new
    // file of the same name starts: a day keeps at most two files.
    stream_.close();
    std::error_code error;
    std::filesystem::rename(_logFilePath, _logFilePath.string() + ".1", error);
    stream_.open(_logFilePath, std::ios::out | std::ios::app | std::ios::binary);
    size_ = stream_.is_open() ? std::filesystem::file_size(_logFilePath, error) : 0;
}

void LogWriter::Flush() {
    worker_.WaitIdle();
}

void LogWriter::Release() {
    // The wait comes before the lock: queued jobs need the same lock, so waiting while holding it
    // would never end.
    Flush();
    std::lock_guard lock(SharedLock());
    if (stream_.is_open()) {
        stream_.close();
    }
}

bool LogWriter::HasFile() const {
    std::lock_guard lock(SharedLock());
    return stream_.is_open();
}

}  // namespace qipan
