// SIGTERM and SIGINT end the program as its quit does, in every way it runs
// (headless frames, a script, a window): the progress store is closed (its
// write-ahead log folded back into the file) and the exit status is 128 plus
// the signal's number.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/ChildProgram.h"

namespace qipan {
namespace {

using ::testing::HasSubstr;

// One way of running the program together with the signal that is to stop it.
struct SignalRun {
    const char* name;
    // An argument equal to "SCRIPT" is replaced by the path of the long script, which is known
    // only once the test has made its home folder.
    std::vector<std::string> args;  // before --data-dir
    std::map<std::string, std::string> environment;
    int signal;
};

class StopSignalTest : public ::testing::TestWithParam<SignalRun> {};

TEST_P(StopSignalTest, EndsAsQuitDoes) {
    const SignalRun& run = GetParam();
    test::ProgramHome home;
    // 200 waits of 3600 add up to 720000, so that the script is still far from its end when the
    // signal arrives.
    std::string waits;
    for (int i = 0; i < 200; ++i) {
        waits += "wait 3600\n";
    }
    home.WriteFile("long.scn", waits);
    std::vector<std::string> args;
    for (const std::string& arg : run.args) {
        args.push_back(arg == "SCRIPT" ? (home.Root() / "long.scn").string() : arg);
    }
    args.insert(args.end(), {"--data-dir", home.Data().string()});
    std::map<std::string, std::string> environment = run.environment;
    // Set after the case's own variables are copied, so it holds for each run whatever the case
    // asks for.
    environment["SDL_AUDIODRIVER"] = "dummy";
    test::ChildProgram child(home.Program(), args, environment);
    ASSERT_TRUE(child.Started());
    // The game is running once its store is open and written.
    const std::filesystem::path store = home.Data() / "prefs.db";
    // Seeing the write-ahead log here also gives meaning to the last check of the test: the log
    // did exist, so its absence afterwards comes from the ending.
    ASSERT_TRUE(child.WaitUntil(
        [&](const test::ChildResult&) { return std::filesystem::exists(store.string() + "-wal"); },
        120));
    child.Signal(run.signal);
    const test::ChildResult result = child.Wait(60);
    // A signal number of 0 means the child exited by itself. The default action of SIGTERM and
    // SIGINT would kill it and leave no exit status.
    EXPECT_EQ(result.signal, 0) << "killed instead of ending";
    // For example 128 + 15 = 143 for SIGTERM and 128 + 2 = 130 for SIGINT.
    EXPECT_EQ(result.exitCode, 128 + run.signal) << result.err;
    EXPECT_TRUE(std::filesystem::exists(store));
    // SQLite removes the log when the last connection closes in order, so a log left behind shows
    // that the program ended without closing its store.
    EXPECT_FALSE(std::filesystem::exists(store.string() + "-wal")) << "the store was not closed";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, StopSignalTest,
    ::testing::Values(
        SignalRun{"HeadlessFramesTerm", {"--headless", "--frames", "100000000"}, {}, SIGTERM},
        SignalRun{"HeadlessFramesInt", {"--headless", "--frames", "100000000"}, {}, SIGINT},
        SignalRun{"ScriptTerm", {"--headless", "--script", "SCRIPT"}, {}, SIGTERM},
        SignalRun{"ScriptInt", {"--headless", "--script", "SCRIPT"}, {}, SIGINT},
        SignalRun{"WindowTerm", {}, {{"SDL_VIDEODRIVER", "dummy"}}, SIGTERM},
        SignalRun{"WindowInt", {}, {{"SDL_VIDEODRIVER", "dummy"}}, SIGINT}),
    [](const ::testing::TestParamInfo<SignalRun>& info) { return std::string(info.param.name); });

TEST(StopSignal, TheScriptNamesTheLineItStoppedAt) {
    test::ProgramHome home;
    std::string waits;
    for (int i = 0; i < 200; ++i) {
        waits += "wait 3600\n";
    }
    const auto script = home.WriteFile("long.scn", "log started\n" + waits);
    test::ChildProgram child(
        home.Program(),
        {"--headless", "--script", script.string(), "--data-dir", home.Data().string()},
        {{"SDL_AUDIODRIVER", "dummy"}});
    ASSERT_TRUE(child.WaitUntil(
        [](const test::ChildResult& r) { return r.out.find("started") != std::string::npos; },
        120));
    child.Signal(SIGTERM);
    const test::ChildResult result = child.Wait(60);
    EXPECT_EQ(result.exitCode, 128 + SIGTERM);
    // The line reached depends on timing, so the pattern takes any number there, while 15 is fixed
    // as the number of SIGTERM.
    EXPECT_THAT(result.err, ::testing::ContainsRegex("long\\.scn:[0-9]+: stopped by signal 15\n"));
}

}  // namespace
}  // namespace qipan
