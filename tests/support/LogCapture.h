// Collects the platform log's error lines while a test runs.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/log/Logger.h"

namespace qipan::test {

// Listens to the platform logger from construction to destruction and keeps the messages of type
// Error in arrival order. The mutex guards the list between the listener and readers. Copying is
// deleted because the listener holds this object's address and the handle must be removed once.
class LogCapture {
public:
    LogCapture() {
        handle_ = platform::Logger::Platform().AddListener(
            [this](const std::string& message, const std::string&, platform::LogType type) {
                if (type == platform::LogType::Error) {
                    std::lock_guard lock(mutex_);
                    errors_.push_back(message);
                }
            });
    }
    ~LogCapture() { platform::Logger::Platform().RemoveListener(handle_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Errors() const {
        // Returns a copy made under the lock, so later errors don't disturb the caller's list.
        std::lock_guard lock(mutex_);
        return errors_;
    }

private:
    platform::LogListenerHandle handle_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> errors_;
};

}  // namespace qipan::test
