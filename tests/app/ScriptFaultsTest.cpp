// The scenario runner under bad scripts: a malformed line is named, what is
// not a regular file is refused at once (a folder, a pipe), a script's size
// and line length are bounded, an error quotes at most about a hundred
// characters of the line, and a UTF-8 byte-order mark is skipped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/ChildProgram.h"

namespace qipan {
namespace {

using ::testing::HasSubstr;

struct BadScript {
    const char* name;
    std::string text;
    int exitCode;
    std::string message;  // expected on standard error (or output when it passed)
};

test::ChildResult RunScript(const test::ProgramHome& home, const std::filesystem::path& script) {
    test::ChildProgram child(
        home.Program(),
        {"--headless", "--script", script.string(), "--data-dir", home.Data().string()},
        {{"SDL_AUDIODRIVER", "dummy"}});
    return child.Wait(120);
}

class ScriptFaultsTest : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptFaultsTest, IsNamedAndBounded) {
    const BadScript& c = GetParam();
    test::ProgramHome home;
    const std::filesystem::path script = home.WriteFile("bad.scn", c.text);
    const test::ChildResult result = RunScript(home, script);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err.substr(0, 2000);
    EXPECT_THAT(c.exitCode == 0 ? result.out : result.err, HasSubstr(c.message))
        << result.err.substr(0, 2000);
    // However long the line, the message stays short.
    EXPECT_LT(result.err.size(), 1000U) << result.err.substr(0, 2000);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptFaultsTest,
    ::testing::Values(
        BadScript{"RepeatWithoutACommand", "log a\nuntil-showing GameOverUI 5 6\n", 1,
                  "bad.scn:2: until-showing GameOverUI 5 6: try 1: unknown command \"6\""},
        BadScript{"RepeatWithoutACount", "until-showing GameOverUI 5   \n", 1,
                  "bad.scn:1: until-showing GameOverUI 5: expected a screen, a number of tries "
                  "and a command"},
        BadScript{"LongUnknownCommand", "log a\n" + std::string(10000, 'x') + "\n", 1,
                  "bad.scn:2: " + std::string(100, 'x') + "... (10000 bytes)"},
        BadScript{"LongTextNotFound",
                  "expect-text CCMenuUI/Title " + std::string(12000, 'y') + "\n", 1,
                  "bad.scn:1: expect-text CCMenuUI/Title yyyy"},
        BadScript{"LineTooLong", "log a\nlog " + std::string(20000, 'z') + "\n", 1,
                  "line 2 of the script"},
        BadScript{"ScriptTooLong", std::string(2 * 1024 * 1024, '\n'), 1,
                  "is longer than 1048576 bytes"},
        BadScript{"ByteOrderMarkSkipped", "\xEF\xBB\xBFlog hello\n", 0, "hello"}),
    [](const ::testing::TestParamInfo<BadScript>& info) { return std::string(info.param.name); });

TEST(ScriptFaults, AFolderIsRefused) {
    test::ProgramHome home;
    std::filesystem::create_directories(home.Root() / "scripts");
    const test::ChildResult result = RunScript(home, home.Root() / "scripts");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err, HasSubstr("is not a regular file"));
}

TEST(ScriptFaults, APipeIsRefusedWithoutWaitingForIt) {
    test::ProgramHome home;
    const std::filesystem::path fifo = home.Root() / "pipe.scn";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const test::ChildResult result = RunScript(home, fifo);
    EXPECT_EQ(result.exitCode, 1) << "blocked on the pipe";
    EXPECT_THAT(result.err, HasSubstr("is not a regular file"));
}

}  // namespace
}  // namespace qipan
