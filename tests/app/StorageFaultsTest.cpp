// Storage trouble is told to the player and loses nothing: a read-only data
// folder shows the stored progress and says, once, that nothing is saved; a
// second copy of the game on the same data folder says that the game is
// already running and ends; a store that cannot be written any more in the
// middle of a run is told once and the game goes on with what was stored
// before intact.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/prefs/PreferencesStore.h"
#include "support/ChildProgram.h"

namespace qipan {
namespace {

using ::testing::HasSubstr;

constexpr const char* kRecordKey = "CnChess_key_AIData_1_Win";

struct Language {
    const char* name;
    const char* hint;
};

class ReadOnlyFolderTest : public ::testing::TestWithParam<Language> {};

TEST_P(ReadOnlyFolderTest, ShowsTheProgressAndTellsThatNothingIsSaved) {
    test::ProgramHome home;
    std::filesystem::create_directories(home.Data());
    {
        platform::PreferencesStore store(home.Data() / "prefs.db");
        store.SetInt("key_newPlayer", 1);
        store.SetInt(kRecordKey, 3);
    }
    const auto script = home.WriteFile(
        "ro.scn", std::string("wait 0.1\nexpect-pref ") + kRecordKey +
                      " 3\nexpect-showing HintUI\nexpect-text HintUI/BG/Content/Item0/Info \"" +
                      GetParam().hint + "\"\ntap CCMenuUI/Grid/Double\nexpect-showing GameUI\n");
    const std::string data = home.Data().string();
    // A read-only bind mount of the folder where the machine allows one
    // (root ignores file modes), else the folder's modes.
    const bool root = geteuid() == 0;
    if (!root) {
        std::filesystem::permissions(
            home.Data(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    test::ChildProgram child(
        home.Program(),
        {"--headless", "--script", script.string(), "--data-dir", data, "--lang", GetParam().name},
        {{"SDL_AUDIODRIVER", "dummy"}}, root, [&] {
            return !root || (mount(data.c_str(), data.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                             mount(nullptr, data.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY,
                                   nullptr) == 0);
        });
    const test::ChildResult result = child.Wait(120);
    std::filesystem::permissions(home.Data(), std::filesystem::perms::owner_all);
    if (result.exitCode == test::ChildProgram::kNoPrivateMounts ||
        result.exitCode == test::ChildProgram::kSetupFailed) {
        GTEST_SKIP() << "no read-only folder can be made here";
    }
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_FALSE(std::filesystem::exists(home.Data() / "prefs.db-wal"));
    platform::PreferencesStore store(home.Data() / "prefs.db");
    EXPECT_EQ(store.GetInt(kRecordKey), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ReadOnlyFolderTest,
    ::testing::Values(
        Language{"en", "The data folder cannot be written: progress is shown but not saved"},
        Language{"zh", "数据文件夹不可写入：进度可以查看，但不会保存"}),
    [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

struct SecondCopy {
    const char* name;
    std::vector<std::string> args;
    std::map<std::string, std::string> environment;
    bool sameFolder;
    int exitCode;
};

class SecondCopyTest : public ::testing::TestWithParam<SecondCopy> {};

TEST_P(SecondCopyTest, OneCopyPerDataFolder) {
    const SecondCopy& c = GetParam();
    test::ProgramHome home;
    std::filesystem::create_directories(home.Data());
    // The running copy's lock on its data folder.
    const int held = open((home.Data() / "qipan.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    std::vector<std::string> args = c.args;
    const std::filesystem::path folder = c.sameFolder ? home.Data() : home.Root() / "other";
    args.insert(args.end(), {"--data-dir", folder.string()});
    std::map<std::string, std::string> environment = c.environment;
    environment["SDL_AUDIODRIVER"] = "dummy";
    test::ChildProgram child(home.Program(), args, environment);
    const test::ChildResult result = child.Wait(120);
    close(held);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    if (c.exitCode != 0) {
        EXPECT_THAT(result.err, HasSubstr("the game is already running"));
        EXPECT_FALSE(std::filesystem::exists(home.Data() / "prefs.db")) << "the store was opened";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Copies, SecondCopyTest,
    ::testing::Values(
        SecondCopy{"Headless", {"--headless", "--frames", "3"}, {}, true, 1},
        SecondCopy{"Window", {"--frames", "3"}, {{"SDL_VIDEODRIVER", "dummy"}}, true, 1},
        SecondCopy{"HeadlessOwnFolder", {"--headless", "--frames", "3"}, {}, false, 0}),
    [](const ::testing::TestParamInfo<SecondCopy>& info) { return std::string(info.param.name); });

// The files the program may write are capped (as on a nearly full disk):
// the start-up's writes fit, later ones fail.
TEST(StorageFaults, AStoreThatCannotBeWrittenMidGameIsToldOnceAndTheGameGoesOn) {
    test::ProgramHome home;
    // The rule switch is stored at each change: a run of changes outgrows
    // the cap.
    std::string changes;
    for (int i = 0; i < 10; ++i) {
        changes += "tap MenuUI/Bg/forbiden\ntap MenuUI/Bg/noForbiden\n";
    }
    const auto script =
        home.WriteFile("full.scn",
                       "tap StartUI/Grid/Gmoke\n"
                       "expect-showing MenuUI\n" +
                           changes +
                           "expect-showing HintUI\n"
                           "expect-text HintUI/BG/Content/Item0/Info \"Progress cannot be saved "
                           "(the disk is full or "
                           "cannot be written); the game goes on and what was saved stays\"\n"
                           "tap MenuUI/Grid/Double\n"
                           "expect-showing GameUI\n");
    test::ChildProgram child(home.Program(),
                             {"--headless", "--script", script.string(), "--data-dir",
                              home.Data().string(), "--lang", "en", "--choose-game"},
                             {{"SDL_AUDIODRIVER", "dummy"}}, false, [] {
                                 signal(SIGXFSZ, SIG_IGN);
                                 const rlimit cap{48 * 1024, 48 * 1024};
                                 return setrlimit(RLIMIT_FSIZE, &cap) == 0;
                             });
    const test::ChildResult result = child.Wait(120);
    EXPECT_EQ(result.exitCode, 0) << result.err.substr(0, 3000);
    EXPECT_THAT(result.err, HasSubstr("Preferences: writing 'gomokeForbiden' failed"));
    // What the start-up stored is all there.
    platform::PreferencesStore store(home.Data() / "prefs.db");
    EXPECT_EQ(store.GetInt("key_newPlayer"), 1);
    EXPECT_EQ(store.GetInt("Gomoku_key_freebackTimes"), 10);
    EXPECT_EQ(store.GetInt("CnChess_key_freeTipsTimes"), 5);
}

}  // namespace
}  // namespace qipan
