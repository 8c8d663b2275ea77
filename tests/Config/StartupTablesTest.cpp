// A table missing or unreadable at start-up ends the game with one message
// naming the table, in the application and in the program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Config/ConfigManager.h"
#include "ConfigTestFiles.h"
#include "app/Bootstrap.h"
#include "app/Main.h"
#include "app/frame/Scheduler.h"
#include "data/PlayerData.h"
#include "data/PrefKeys.h"
#include "media/CommonFunction.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/time/DrivenClock.h"
#include "support/FakeAssetSource.h"
#include "support/LogCapture.h"
#include "support/TempDataFolder.h"

namespace qipan {
namespace {

using ::testing::HasSubstr;

TEST(StartupTablesTest, StartUpLoadsTheGomokuTables) {
    // The scheduler is one instance for the whole process, so it is cleared before an app is
    // built; otherwise work left by an earlier test could run in this one.
    Scheduler::Instance().Clear();
    const test::TempDataFolder data;
    platform::DrivenClock clock;
    platform::Scene scene(clock);
    const AppRoots roots = CreateApp(scene, std::make_shared<test::FakeAssetSource>());
    // One frame is enough for the start-up: the clock moves first, then the scene runs the frame
    // at the new time. The tables are looked at only after that.
    clock.Step(1.0 / 60.0);
    scene.Update();
    EXPECT_TRUE(roots.app->FatalError().empty());
    const ConfigManager& config = ConfigManager::Instance();
    ASSERT_NE(config.BigLevelData, nullptr);
    EXPECT_EQ(config.BigLevelData->GetData(1)->Name(EAppLanguage::English), "Four After Four");
    EXPECT_THAT(CommonFunction::GetConstString(28, EAppLanguage::English), HasSubstr("thinking"));
    // The manager is shared as well. Releasing it last keeps these tables out of the next test,
    // and the reference above must not be used afterwards.
    ConfigManager::ReleaseInstance();
}

// The progress store counts levels over the loaded level table: the fifth
// level of chapter 1 is the fifth of the Gomoku table.
TEST(StartupTablesTest, TheProgressStoreCountsOverTheLevelTable) {
    Scheduler::Instance().Clear();
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qipan-tables-prefs-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        // The inner block ends the life of the store and the scene before the folder with the
        // database is deleted.
        platform::DrivenClock clock;
        platform::Scene scene(clock);
        const AppRoots roots = CreateApp(scene, std::make_shared<test::FakeAssetSource>());
        auto store = std::make_shared<platform::PreferencesStore>(folder / "prefs.db");
        PlayerData* player = PlayerData::Instance();
        ASSERT_NE(player, nullptr);
        // The store is put in place before the first frame, so the start-up already works on the
        // temporary database.
        player->SetStore(store);
        clock.Step(1.0 / 60.0);
        scene.Update();
        ASSERT_TRUE(roots.app->FatalError().empty());
        store->SetInt(PrefKeys::CurCountLevel(player->CurrentGameType()), 10005);
        EXPECT_EQ(player->GetLevelCount(), 5);
        // Level 20001 is the first of chapter 2. A count of 21 means that the 20 levels of chapter
        // 1 are added before it, which a calculation from the id alone could not know.
        store->SetInt(PrefKeys::CurCountLevel(player->CurrentGameType()), 20001);
        EXPECT_EQ(player->GetLevelCount(), 21);
        ConfigManager::ReleaseInstance();
    }
    std::filesystem::remove_all(folder);
}

// Tables that cannot be loaded when the player picks a game end the game
// at the next frame, as at start-up.
TEST(StartupTablesTest, AGameWhoseTablesCannotLoadEndsTheGame) {
    Scheduler::Instance().Clear();
    const test::TempDataFolder data;
    platform::DrivenClock clock;
    platform::Scene scene(clock);
    const AppRoots roots = CreateApp(scene, std::make_shared<test::FakeAssetSource>());
    clock.Step(1.0 / 60.0);
    scene.Update();
    ASSERT_TRUE(roots.app->FatalError().empty());
    test::LogCapture log;
    // No game has the number 0: its tables do not exist.
    EXPECT_FALSE(ConfigManager::Instance().LoadConfig(GameType::Null));
    const std::uint64_t frame = Scheduler::Instance().CurrentFrame();
    clock.Step(1.0 / 60.0);
    scene.Update();
    // For the number 0 the resource name carries no suffix, which is why the message says
    // BigLevelData and not BigLevelData_0.
    EXPECT_THAT(roots.app->FatalError(),
                HasSubstr("Config/BigLevelData: table resource is missing"));
    EXPECT_EQ(Scheduler::Instance().CurrentFrame(), frame) << "nothing runs after the fault";
    ConfigManager::ReleaseInstance();
}

TEST(StartupTablesTest, AMissingTableStopsTheStartUp) {
    Scheduler::Instance().Clear();
    const test::TempDataFolder data;
    platform::DrivenClock clock;
    platform::Scene scene(clock);
    auto source = std::make_shared<test::FakeAssetSource>();
    // The strings are put back alone, so the load gets past them and AILevelData is the first
    // table it misses. The message is compared whole, which also shows that the load stops at the
    // first fault and does not list the others.
    source->WithoutBuiltTables();
    source->AddBytes("Config/ConstStringData",
                     test::ReadText(test::BuiltTables() / "ConstStringData"));
    // The capture has to exist before the app does, so that it sees the error logged during the
    // start-up.
    test::LogCapture log;
    const AppRoots roots = CreateApp(scene, source);
    clock.Step(1.0 / 60.0);
    scene.Update();
    EXPECT_EQ(roots.app->FatalError(),
              "Cannot load the configuration tables: Config/AILevelData: table resource is "
              "missing");
    EXPECT_THAT(log.Errors(), ::testing::Contains(roots.app->FatalError()));
    // Only the step ahead of the table load has finished. With no current state either, nothing
    // that depends on the tables has begun.
    EXPECT_THAT(roots.app->CompletedStartupSteps(), ::testing::ElementsAre("SetTargetFrameRate"));
    EXPECT_EQ(roots.app->GetStateMachine().CurrentState(), nullptr);
    ConfigManager::ReleaseInstance();
}

// The status is what pclose returns, which is a wait status and not the plain exit code, or -1 if
// the program could not be started. Compare it with zero only.
struct ProgramRun {
    int status = 0;
    std::string output;
};

// The built program, copied beside an assets folder of our own (it finds
// its assets next to its own folder), run headless; standard error kept.
ProgramRun RunProgramWith(const std::filesystem::path& home) {
    const std::filesystem::path build(QIPAN_TEST_BUILD_DIR);
    std::filesystem::create_directories(home / "bin");
    std::filesystem::copy_file(build / "bin/qipan", home / "bin/qipan",
                               std::filesystem::copy_options::overwrite_existing);
    // Creating a link that already exists would throw, so a home folder used a second time keeps
    // its link.
    if (!std::filesystem::exists(home / "lib")) {
        std::filesystem::create_directory_symlink(build / "lib", home / "lib");
    }
    // The pipe carries standard output alone, so standard error is merged into it. The frame limit
    // ends the run even when the start-up succeeds, and the data folder lies under home so that
    // the player's own data is not touched.
    const std::string command = (home / "bin/qipan").string() +
                                " --headless --frames 3 --data-dir " + (home / "data").string() +
                                " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        run.status = -1;
        return run;
    }
    std::array<char, 512> buffer{};
    // A line longer than 511 characters arrives in several pieces, which are simply joined.
    // Reading goes on to the end before pclose, which waits for the program to finish.
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        run.output += buffer.data();
    }
    run.status = pclose(pipe);
    return run;
}

TEST(StartupTablesTest, TheProgramEndsWithOneMessageOnAnUnreadableTable) {
    const std::filesystem::path home = std::filesystem::temp_directory_path() /
                                       ("qipan-tables-startup-" + std::to_string(getpid()));
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home / "assets/Config");
    // The complete set is copied first, so the table cut below is the only fault the program can
    // meet.
    for (const auto& entry : std::filesystem::directory_iterator(test::BuiltTables())) {
        std::filesystem::copy_file(entry.path(), home / "assets/Config" / entry.path().filename());
    }
    // Cut the rule table of Gomoku short.
    auto bytes = test::ReadBytes(test::BuiltTables() / "RuleData_1");
    bytes.resize(bytes.size() / 2);
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // short file is complete on disk before the program starts.
    std::ofstream(home / "assets/Config/RuleData_1", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));

    const ProgramRun run = RunProgramWith(home);
    EXPECT_NE(run.status, 0);
    EXPECT_THAT(run.output, HasSubstr("Cannot load the configuration tables: Config/RuleData_1: "));
    EXPECT_THAT(run.output, HasSubstr(" at byte "));
    // The first and the last occurrence are at the same place, so the message appears once. Text
    // without it would pass this line as well; the check for the full message above rules that
    // out.
    EXPECT_EQ(run.output.find("Cannot load"), run.output.rfind("Cannot load")) << run.output;
    std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace qipan
