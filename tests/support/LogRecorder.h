// Collects every platform log line (with its kind) while a test runs.
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Logger.h"

namespace qipan::test {

// Registers a logger listener for its lifetime and stores each message with its type, in arrival
// order. The queries filter that list by type through Lines, which copies under the mutex, so
// searching happens without blocking the listener. It can't be copied, since the listener captures
// this object's address.
class LogRecorder {
public:
    LogRecorder() {
        handle_ = platform::Logger::Platform().AddListener(
            [this](const std::string& message, const std::string&, platform::LogType type) {
                std::lock_guard lock(mutex_);
                lines_.emplace_back(type, message);
            });
    }
    ~LogRecorder() { platform::Logger::Platform().RemoveListener(handle_); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<std::string> Lines(platform::LogType type) const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (const auto& [kind, text] : lines_) {
            if (kind == type) {
                out.push_back(text);
            }
        }
        return out;
    }
    bool Has(platform::LogType type, const std::string& text) const {
        // Lines takes the lock itself. Holding mutex_ here as well would lock a non-recursive
        // mutex twice. The match is on the whole message.
        const auto lines = Lines(type);
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    // Lines of the kind that contain `part`.
    std::size_t CountContaining(platform::LogType type, const std::string& part) const {
        const auto lines = Lines(type);
        // Counts lines, not occurrences: a line holding the part twice adds one, and an empty part
        // matches each line of the type.
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(),
                          [&](const auto& l) { return l.find(part) != std::string::npos; }));
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    platform::LogListenerHandle handle_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::pair<platform::LogType, std::string>> lines_;
};

}  // namespace qipan::test
