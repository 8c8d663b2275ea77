// The saved-game file at start-up, the program run as a child: a file that
// is garbage or was written by a newer version is set aside untouched, the
// player is told once in the interface language, no Continue is offered,
// and the games played from then on are kept in a fresh file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/prefs/PreferencesStore.h"
#include "support/ChildProgram.h"

namespace qipan {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A saved-game file of a schema far beyond this program's, as a much later
// version might write.
void WriteNewerStore(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db,
                     "CREATE TABLE game (kind INTEGER PRIMARY KEY, mode INTEGER, variant TEXT);"
                     "INSERT INTO game VALUES (2, 0, 'from the future');"
                     "PRAGMA user_version = 1000;",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
}

struct Case {
    const char* language;
    bool newer;
    const char* hint;
    const char* aside;
};

class SavedGameFaultsTest : public ::testing::TestWithParam<Case> {};

TEST_P(SavedGameFaultsTest, AreSetAsideAndToldOnce) {
    test::ProgramHome home;
    fs::create_directories(home.Data());
    {
        platform::PreferencesStore store(home.Data() / "prefs.db");
        store.SetInt("key_newPlayer", 1);
    }
    const fs::path file = home.Data() / "game.db";
    if (GetParam().newer) {
        WriteNewerStore(file);
    } else {
        std::ofstream(file, std::ios::binary) << "not a database at all, just some bytes";
    }
    const std::string before = ReadAll(file);
    const auto first = home.WriteFile(
        "first.scn", std::string("wait 0.1\nexpect-showing HintUI\n") +
                         "expect-text HintUI/BG/Content/Item0/Info \"" + GetParam().hint +
                         "\"\nexpect-log " + GetParam().aside +
                         "\nexpect-not-visible CCMenuUI/Grid/Continue\n"
                         "tap CCMenuUI/Grid/Double\ntap-cell 1 7\ntap-cell 4 7\nwait 1\n");
    const std::vector<std::string> options{"--data-dir", home.Data().string(), "--lang",
                                           GetParam().language};
    auto run = [&](const fs::path& script) {
        std::vector<std::string> args{"--headless", "--script", script.string()};
        args.insert(args.end(), options.begin(), options.end());
        test::ChildProgram child(home.Program(), args, {{"SDL_AUDIODRIVER", "dummy"}});
        return child.Wait(120);
    };
    const test::ChildResult told = run(first);
    ASSERT_EQ(told.exitCode, 0) << told.out << told.err;
    // The file found is kept, as it was, beside the fresh one.
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(home.Data())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(std::string("game.db.") +
                             (GetParam().newer ? "newer-" : "corrupt-")) &&
            !name.ends_with("-wal") && !name.ends_with("-shm")) {
            ++aside;
            EXPECT_EQ(ReadAll(entry.path()), before);
        }
    }
    EXPECT_EQ(aside, 1);
    // The next start is quiet and continues the move made after the hint.
    const auto second =
        home.WriteFile("second.scn",
                       "wait 0.1\nexpect-hidden HintUI\nexpect-visible CCMenuUI/Grid/Continue\n"
                       "tap CCMenuUI/Grid/Continue\nexpect-showing GameUI\nexpect-cell 4 7 R_Pao\n"
                       "expect-cell 1 7 empty\nexpect-turn white\n");
    const test::ChildResult quiet = run(second);
    EXPECT_EQ(quiet.exitCode, 0) << quiet.out << quiet.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedGameFaultsTest,
    ::testing::Values(
        Case{"en", false, "The unfinished game could not be read and was put aside", "is damaged"},
        Case{"zh", false, "未完成的对局无法读取，已另外保存", "is damaged"},
        Case{"en", true, "The unfinished game is from a newer version and was put aside",
             "is from a newer version"},
        Case{"zh", true, "未完成的对局来自更新的版本，已另外保存", "is from a newer version"}),
    [](const ::testing::TestParamInfo<Case>& info) {
        return std::string(info.param.language) + (info.param.newer ? "Newer" : "Garbage");
    });

}  // namespace
}  // namespace qipan
