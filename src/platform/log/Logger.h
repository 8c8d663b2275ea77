#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/LogType.h"

namespace qipan::platform {

// Receives every message of a logger: the message, the stack trace text (one
// frame per line, may be empty) and the kind of message.
using LogListener =
    std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

// Identifies an added listener for its removal. 0 is never handed out.
using LogListenerHandle = std::uint64_t;

// A log stream with listeners. Safe to use from any thread: messages are
// handed to the listeners one message at a time, in the order they were
// written on each thread. A message written by a listener while it handles a
// message reaches the default sink and the other listeners, but not that
// listener again, so a listener that logs cannot loop.
// Once RemoveListener returns, the removed listener is not running on another
// thread and is never called again.
class Logger {
public:
    Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    void Info(std::string_view message);
    void Warning(std::string_view message);
    void Error(std::string_view message);

    // Writes a message of any kind. When `stackTrace` is empty and a listener
    // is present, the current call stack (from the caller of Write on) is
    // captured for the listeners.
    void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    LogListenerHandle AddListener(LogListener listener);
    // False when the handle is unknown (already removed or never added).
    bool RemoveListener(LogListenerHandle handle);

    // The default sink writes "[Type] message" lines to stderr; on at start.
    void SetDefaultSinkEnabled(bool enabled);
    bool DefaultSinkEnabled() const;

    // The process-wide platform log.
    static Logger& Platform();

private:
    struct Entry {
        LogListenerHandle handle;
        LogListener listener;
        bool removed = false;
    };

    void WriteDefaultSink(LogType type, std::string_view message);

    // Held while listeners run; recursive so a listener may add or remove
    // listeners, or log, from inside its call.
    mutable std::recursive_mutex mutex_;
    std::vector<std::shared_ptr<Entry>> entries_;
    LogListenerHandle nextHandle_ = 1;
    std::atomic<bool> defaultSink_{true};
    std::mutex sinkMutex_;
};

// Shorthands for the process-wide platform log.
namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogType type, std::string_view message, std::string_view stackTrace = {});
}  // namespace Log

}  // namespace qipan::platform
