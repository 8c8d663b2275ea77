#include "platform/log/StackTrace.h"

#include <gtest/gtest.h>

#include <string>

namespace qipan::platform {

// Kept out of the anonymous namespace and not inlined, so their names show in
// the dynamic symbol table and as frames of their own.
__attribute__((noinline)) std::string QipanTraceInner(int skip) {
    std::string trace = CaptureStackTrace(skip);
    asm volatile("" ::: "memory");  // no tail call: keep this frame on the stack
    return trace;
}

__attribute__((noinline)) std::string QipanTraceOuter(int skip) {
    std::string trace = QipanTraceInner(skip);
    asm volatile("" ::: "memory");
    return trace;
}

namespace {

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST(StackTrace, StartsAtTheCallerAndSkipsFramesOnRequest) {
    const std::string full = QipanTraceOuter(0);
    EXPECT_NE(FirstLine(full).find("QipanTraceInner"), std::string::npos) << full;
    const std::string skipped = QipanTraceOuter(1);
    EXPECT_EQ(skipped.find("QipanTraceInner"), std::string::npos) << skipped;
    EXPECT_NE(FirstLine(skipped).find("QipanTraceOuter"), std::string::npos) << skipped;
}

TEST(StackTrace, OneFramePerLine) {
    const std::string trace = QipanTraceOuter(0);
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), '\n');
    EXPECT_EQ(trace.find("\n\n"), std::string::npos);
}

}  // namespace
}  // namespace qipan::platform
