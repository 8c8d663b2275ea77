// The sanitized build's leak check with the project's suppressions
// (cmake/lsan.supp, as `make test` passes them): an SDL surface a program
// drops is reported, and the same program freeing its surfaces ends clean.
// A suppression that passed over all of SDL would hide such a leak.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/ChildProgram.h"

namespace qipan {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeakCheck = true;
#else
constexpr bool kLeakCheck = false;
#endif

test::ChildResult RunProbe(const std::string& mode) {
    const std::filesystem::path probe = test::BuildFolder() / "bin/tests/sdl-leak-probe";
    const std::string suppressions =
        (std::filesystem::path(QIPAN_TEST_SOURCE_DIR) / "cmake/lsan.supp").string();
    test::ChildProgram child(
        probe, {mode},
        {{"ASAN_OPTIONS", "detect_leaks=1"}, {"LSAN_OPTIONS", "suppressions=" + suppressions}});
    EXPECT_TRUE(child.Started()) << probe;
    return child.Wait(60);
}

TEST(LeakCheck, ADroppedSdlSurfaceIsReported) {
    if (!kLeakCheck) {
        GTEST_SKIP() << "not a sanitized build: no leak check";
    }
    const test::ChildResult freed = RunProbe("free");
    EXPECT_EQ(freed.exitCode, 0) << freed.err;
    EXPECT_EQ(freed.err.find("LeakSanitizer"), std::string::npos) << freed.err;

    const test::ChildResult leaked = RunProbe("leak");
    EXPECT_NE(leaked.exitCode, 0) << leaked.err;
    EXPECT_NE(leaked.err.find("ERROR: LeakSanitizer: detected memory leaks"), std::string::npos)
        << leaked.err;
    EXPECT_NE(leaked.err.find("libSDL2"), std::string::npos) << leaked.err;
}

}  // namespace
}  // namespace qipan
