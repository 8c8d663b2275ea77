#include "platform/log/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace qipan::platform {

namespace {

struct FreeDeleter {
    void operator()(void* p) const noexcept {
        // backtrace_symbols and __cxa_demangle hand out malloc'd memory.
        std::free(p);  // NOLINT(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
    }
};

// backtrace_symbols gives "module(mangled+0x1f) [0x...]"; the mangled name is
// replaced by its readable form when it can be demangled.
std::string Demangled(std::string_view symbol) {
    const auto open = symbol.find('(');
    const auto plus = symbol.find('+', open == std::string_view::npos ? 0 : open);
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1) {
        return std::string(symbol);
    }
    const std::string mangled(symbol.substr(open + 1, plus - open - 1));
    int status = 0;
    std::unique_ptr<char, FreeDeleter> readable(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status));
    if (status != 0 || !readable) {
        return std::string(symbol);
    }
    std::string out(symbol.substr(0, open + 1));
    out += readable.get();
    out += symbol.substr(plus);
    return out;
}

}  // namespace

__attribute__((noinline)) std::string CaptureStackTrace(int skipFrames) {
    constexpr int kMaxFrames = 64;
    std::array<void*, kMaxFrames> frames{};
    const int count = backtrace(frames.data(), kMaxFrames);
    std::unique_ptr<char*, FreeDeleter> symbols(backtrace_symbols(frames.data(), count));
    if (!symbols) {
        return {};
    }
    // The caller's frame is the one holding our return address. Usually it is
    // frame 1, but an intercepted backtrace (sanitizers) adds frames of its own.
    const void* caller = __builtin_return_address(0);
    int callerFrame = 1;
    for (int i = 0; i < count; ++i) {
        if (frames[static_cast<std::size_t>(i)] == caller) {
            callerFrame = i;
            break;
        }
    }
    const int first = callerFrame + (skipFrames > 0 ? skipFrames : 0);
    std::string text;
    for (int i = first; i < count; ++i) {
        text += Demangled(symbols.get()[i]);
        text += '\n';
    }
    return text;
}

}  // namespace qipan::platform
