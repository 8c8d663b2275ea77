#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

#include "platform/system/LocalDateTime.h"
#include "platform/threads/WorkerPool.h"

namespace qipan {

// Appends log lines to the day's file "log_yyyyMMdd.txt" in a log folder
// (the data folder's "log/"). The file is chosen when the writer is made.
// Write hands the text to a background worker and returns at once; the
// worker writes it as one line and flushes, under a lock shared by all
// writers. File errors are reported to the platform log and never reach the
// caller; after a failed open or write the writer has no file and later
// writes do nothing.
//
// The folder is bounded: a day's file that would grow past kMaxFileBytes
// is renamed "<name>.1" (replacing an older one) and a new file starts, and
// when the writer is made, only the newest kKeptDays day files are kept.
class LogWriter {
public:
    explicit LogWriter(std::filesystem::path logFolder,
                       const platform::WallClock& clock = platform::SystemWallClock());
    ~LogWriter();
    LogWriter(const LogWriter&) = delete;
    LogWriter& operator=(const LogWriter&) = delete;

    void Write(std::string text);
    // Waits until every text handed over so far has been written.
    void Flush();
    // Writes what is pending, then closes the file. Later writes do nothing.
    void Release();

    const std::filesystem::path& FilePath() const { return _logFilePath; }
    bool HasFile() const;

    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
    static constexpr std::size_t kKeptDays = 7;

    // "log_{0}.txt" filled with the date as yyyyMMdd.
    static std::string FileNameFor(const platform::LocalDateTime& date);

private:
    static std::mutex& SharedLock();
    void WriteNow(const std::string& text);
    void Rotate();  // under SharedLock()

    std::filesystem::path _logPath;
    std::filesystem::path _logFilePath;
    std::ofstream stream_;     // guarded by SharedLock()
    std::uintmax_t size_ = 0;  // bytes in the file; guarded by SharedLock()
    platform::WorkerPool worker_{1};
};

}  // namespace qipan
