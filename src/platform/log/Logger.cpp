/*
 * Sends each message to stderr and then, under one lock, to the registered listeners.
 * Logger::Write is the single path: the shorthands for each kind all lead to it. Listeners run
 * with mutex_ held, so other threads wait their turn, while the thread-local tRunning list stops a
 * listener from being re-entered on its own thread.
 */
#include "platform/log/Logger.h"

#include <cstdio>

#include "platform/log/StackTrace.h"

namespace qipan::platform {

std::string_view LogTypeName(LogType type) {
    switch (type) {
        case LogType::Message:
            return "Message";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
        case LogType::Assertion:
            return "Assertion";
    }
    return "Unknown";
}

namespace {
// The listeners running on this thread, innermost last. A listener is not
// called again for a message it causes itself.
thread_local std::vector<const void*> tRunning;

bool IsRunningHere(const void* entry) {
    for (const void* running : tRunning) {
        if (running == entry) {
            return true;
        }
    }
    return false;
}
}  // namespace

Logger::Logger() = default;

void Logger::Info(std::string_view message) {
    Write(LogType::Message, message);
}
void Logger::Warning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Logger::Error(std::string_view message) {
    Write(LogType::Error, message);
}

// Kept out of line so that Write has a frame of its own, which the skip count of 1 below relies
// on.
__attribute__((noinline)) void Logger::Write(LogType type, std::string_view message,
                                             std::string_view stackTrace) {
    // Comes before the early return, so the sink gets messages even when there is no listener.
    WriteDefaultSink(type, message);
    std::lock_guard lock(mutex_);
    if (entries_.empty()) {
        return;
    }
    const std::string text(message);
    // The trace starts at whoever called Write.
    const std::string trace = stackTrace.empty() ? CaptureStackTrace(1) : std::string(stackTrace);
    // The snapshot shares ownership of the entries, so a listener can remove itself or others
    // while the loop runs; the removed flag then keeps a dropped one from being called out of the
    // old snapshot.
    const auto snapshot = entries_;
    for (const auto& entry : snapshot) {
        if (entry->removed || IsRunningHere(entry.get())) {
            continue;
        }
        tRunning.push_back(entry.get());
        try {
            entry->listener(text, trace, type);
        } catch (...) {
            // A failing listener must not stop the others or the caller.
            WriteDefaultSink(LogType::Error, "log listener threw an exception");
        }
        // Reached after a throw as well, since the catch swallows it; a leftover entry would mute
        // that listener on this thread.
        tRunning.pop_back();
    }
}

LogListenerHandle Logger::AddListener(LogListener listener) {
    if (!listener) {
        return 0;
    }
    std::lock_guard lock(mutex_);
    const LogListenerHandle handle = nextHandle_++;
    entries_.push_back(std::make_shared<Entry>(Entry{handle, std::move(listener)}));
    return handle;
}

bool Logger::RemoveListener(LogListenerHandle handle) {
    // Waits for a delivery on another thread to finish, so the caller can then drop what the
    // listener uses.
    std::lock_guard lock(mutex_);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if ((*it)->handle == handle) {
            (*it)->removed = true;
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

void Logger::SetDefaultSinkEnabled(bool enabled) {
    defaultSink_ = enabled;
}
bool Logger::DefaultSinkEnabled() const {
    return defaultSink_;
}

void Logger::WriteDefaultSink(LogType type, std::string_view message) {
    if (!defaultSink_) {
        return;
    }
    std::lock_guard lock(sinkMutex_);
    const auto name = LogTypeName(type);
    // Views need not end in a zero byte, so their lengths are passed as precisions.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                 static_cast<int>(message.size()), message.data());
}

Logger& Logger::Platform() {
    static Logger instance;
    return instance;
}

namespace Log {
void Info(std::string_view message) {
    Logger::Platform().Write(LogType::Message, message);
}
void Warning(std::string_view message) {
    Logger::Platform().Write(LogType::Warning, message);
}
void Error(std::string_view message) {
    Logger::Platform().Write(LogType::Error, message);
}
void Write(LogType type, std::string_view message, std::string_view stackTrace) {
    Logger::Platform().Write(type, message, stackTrace);
}
}  // namespace Log

}  // namespace qipan::platform
