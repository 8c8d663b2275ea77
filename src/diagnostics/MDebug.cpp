#include "diagnostics/MDebug.h"

#include "app/frame/Loom.h"
#include "app/frame/SingletonRoot.h"
#include "diagnostics/LogWriter.h"
#include "diagnostics/ScreenDebug.h"
#include "platform/log/Logger.h"
#include "platform/log/StackTrace.h"
#include "platform/system/DataFolder.h"

namespace qipan {

// Everything of MDebug that is not a mask. The flags are read by the hook,
// which runs on whatever thread logged; the rest is guarded by `mutex`.
struct MDebug::State {
    std::atomic<bool> _isOpenWrite{false};
    std::atomic<bool> _isOpenScreenDebug{true};
    std::atomic<bool> hooked{false};
    platform::LogListenerHandle hook = 0;
    std::once_flag hookOnce;
    std::mutex mutex;
    std::shared_ptr<LogWriter> _logWriter;
    platform::WallClock clock = platform::SystemWallClock();

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // Unhooks at exit, so nothing logged later reaches a destroyed state.
    ~State() {
        if (hook != 0) {
            platform::Logger::Platform().RemoveListener(hook);
        }
    }
};

MDebug::State& MDebug::Shared() {
    // The platform log is made first, so it outlives this state.
    static platform::Logger& log = platform::Logger::Platform();
    static State state;
    (void)log;
    return state;
}

void MDebug::EnsureHooked() {
    auto& state = Shared();
    std::call_once(state.hookOnce, [&state] {
        state.hook = platform::Logger::Platform().AddListener(&MDebug::ProcessExceptionReport);
        state.hooked = true;
    });
}

bool MDebug::IsHookInstalled() {
    return Shared().hooked;
}

void MDebug::Info(std::string_view message) {
    EnsureHooked();
    platform::Log::Write(platform::LogType::Message, message);
}

void MDebug::Log(std::string_view message) {
    EnsureHooked();
    platform::Log::Write(platform::LogType::Message, message);
}

void MDebug::Warning(std::string_view message) {
    EnsureHooked();
    platform::Log::Write(platform::LogType::Warning, message);
}

void MDebug::Error(std::string_view message) {
    EnsureHooked();
    platform::Log::Write(platform::LogType::Error, message);
}

void MDebug::SetWriteLog(bool isOpen) {
    EnsureHooked();
    Shared()._isOpenWrite = isOpen;
}

void MDebug::SetScreenDebug(bool isOpen) {
    EnsureHooked();
    Shared()._isOpenScreenDebug = isOpen;
}

void MDebug::Release() {
    EnsureHooked();
    auto& state = Shared();
    std::shared_ptr<LogWriter> writer;
    {
        std::lock_guard lock(state.mutex);
        writer = std::move(state._logWriter);
    }
    if (writer) {
        writer->Release();
    }
}

__attribute__((noinline)) std::string MDebug::GetStacksInfo() {
    EnsureHooked();
    // CaptureStackTrace starts at its caller (this function); skipping two
    // frames leaves out this function and its caller.
    std::string trace = platform::CaptureStackTrace(2);
    asm volatile("" ::: "memory");  // keep this frame: no tail call
    return trace;
}

void MDebug::ProcessExceptionReport(const std::string& message, const std::string& stackTrace,
                                    platform::LogType type) {
    EnsureHooked();
    auto& state = Shared();
    const LogLevel level = LevelOf(type);
    if (PassesMask(level, CurrentScreenLevels) && state._isOpenScreenDebug) {
        CopyToOverlay(message + "\n" + stackTrace, stackTrace, type);
    }
    if (PassesMask(level, CurrentWriteLevels) && state._isOpenWrite) {
        WriteLog(" [SYS_" + std::string(LogLevelName(level)) + "]: " + message + "\n" + stackTrace,
                 level);
    }
}

void MDebug::WriteLog(const std::string& text, LogLevel /*level*/) {
    EnsureHooked();
    auto& state = Shared();
    std::shared_ptr<LogWriter> writer;
    platform::WallClock clock;
    {
        std::lock_guard lock(state.mutex);
        writer = state._logWriter;
        clock = state.clock;
    }
    if (!writer) {
        // Made outside the lock: a writer that cannot open its file reports
        // that to the platform log, and the report comes back here.
        auto made = std::make_shared<LogWriter>(platform::DataFolder::Path() / "log", clock);
        std::lock_guard lock(state.mutex);
        if (!state._logWriter) {
            state._logWriter = std::move(made);
        }
        writer = state._logWriter;
    }
    writer->Write(platform::LocalDateTime::From(clock()).FormatLogTime() + text);
}

// Only while the application runs: the overlay lives under the root "Main"
// and is made there on the first copy. The scene is the main thread's, so a
// message from another thread is copied by the main-thread dispatcher (and
// dropped when there is none).
void MDebug::CopyToOverlay(std::string text, std::string stackTrace, platform::LogType type) {
    auto add = [](std::string t, std::string s, platform::LogType logType) {
        if (SingletonRoot::Get() == nullptr) {
            return;
        }
        if (ScreenDebug* overlay = ScreenDebug::Instance()) {
            overlay->LogInfo(std::move(t), std::move(s), logType);
        }
    };
    if (SingletonRoot::IsMainThread()) {
        add(std::move(text), std::move(stackTrace), type);
        return;
    }
    Loom::QueueOnMainThread([add, t = std::move(text), s = std::move(stackTrace), type]() mutable {
        add(std::move(t), std::move(s), type);
    });
}

void MDebug::SetClock(platform::WallClock clock) {
    EnsureHooked();
    auto& state = Shared();
    std::lock_guard lock(state.mutex);
    state.clock = clock ? std::move(clock) : platform::SystemWallClock();
}

void MDebug::FlushLog() {
    EnsureHooked();
    auto& state = Shared();
    std::shared_ptr<LogWriter> writer;
    {
        std::lock_guard lock(state.mutex);
        writer = state._logWriter;
    }
    if (writer) {
        writer->Flush();  // outside the lock: the worker may log, and the hook lock it
    }
}

}  // namespace qipan
