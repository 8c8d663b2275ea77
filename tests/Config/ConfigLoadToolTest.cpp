/*
 * Checks how configuration tables are read, fixed up and replaced. Most tests store fixture bytes
 * in a fake asset source, load them through ConfigManager for one game and then query the tables
 * or CommonFunction. The parsing tests hand bytes or a stream straight to ConfigLoadTool to see
 * its result and error text. The last test builds a table in memory and needs no scene. In manager
 * tests the suffix given to AddGame must match the game loaded: "_1" for Gomoku, "_2" for CnChess.
 */
#include "Config/ConfigLoadTool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "Config/ConfigManager.h"
#include "Config/TestConfigDataConfig.h"
#include "ConfigTestFiles.h"
#include "app/Main.h"
#include "data/PlayerData.h"
#include "media/CommonFunction.h"
#include "media/ResourceManager.h"
#include "platform/core/Scene.h"
#include "platform/time/DrivenClock.h"
#include "support/FakeAssetSource.h"

namespace qipan {
namespace {

using ::testing::HasSubstr;

// Takes the length from the iterators, so zero bytes inside a binary table are kept.
std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A scene with the root "Main", a resource manager on a fake source that
// holds the fixture tables under the names of a chosen game, and the
// player's language set by hand.
class ConfigLoadToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The object comes before the first Instance() call below, because the singletons live on
        // it.
        root = scene.CreateObject("Main");
        // The root without its start-up: the singletons' home only.
        root->AddComponent<Main>()->SetEnabled(false);
        source = std::make_shared<test::FakeAssetSource>();
        source->WithoutBuiltTables();
        ResourceManager::Instance()->SetAssetSource(source);
        // The function reads the member each time it is asked, so a test can switch language after
        // the tables are loaded.
        PlayerData::Instance()->SetLanguageSource([this] { return language; });
    }
    // Without this, tables loaded by one test would still be in the manager when the next one
    // starts.
    void TearDown() override { ConfigManager::ReleaseInstance(); }

    // Fixture file and resource name are separate, so one file can stand in for the table of any
    // game.
    void AddFixture(const std::string& fixture, const std::string& resource) {
        source->AddBytes("Config/" + resource,
                         AsText(test::ReadBytes(test::ConfigFixtures() / fixture)));
    }
    // The fixtures as the shared tables and as the tables of `suffix`.
    void AddGame(const std::string& suffix) {
        AddFixture("ConstStringData", "ConstStringData");
        AddFixture("AILevelData", "AILevelData");
        // The "_1" files are used for every suffix, so a game loaded with "_2" has the same rows
        // and counts as one loaded with "_1".
        AddFixture("BigLevelData_1", "BigLevelData" + suffix);
        AddFixture("SmallLevelData_1", "SmallLevelData" + suffix);
        AddFixture("RuleData_1", "RuleData" + suffix);
    }

    // Declared before the scene, which is constructed with it, and therefore destroyed after it.
    platform::DrivenClock clock;
    platform::Scene scene{clock};
    platform::Object* root = nullptr;
    std::shared_ptr<test::FakeAssetSource> source;
    platform::SystemLanguage language = platform::SystemLanguage::English;
};

TEST_F(ConfigLoadToolTest, ResourceNamesCarryTheGameNumber) {
    // Null adds no suffix, which gives the name of a shared table; Gomoku adds "_1" and CnChess
    // "_2".
    EXPECT_EQ(ConfigLoadTool::ResourceName("ConstStringData", GameType::Null),
              "Config/ConstStringData");
    EXPECT_EQ(ConfigLoadTool::ResourceName("BigLevelData", GameType::Gomoku),
              "Config/BigLevelData_1");
    EXPECT_EQ(ConfigLoadTool::ResourceName("RuleData", GameType::CnChess), "Config/RuleData_2");
}

TEST_F(ConfigLoadToolTest, ChineseChessReadsItsOwnTablesAndTheSharedOnes) {
    AddGame("_2");
    ASSERT_TRUE(ConfigManager::Instance().LoadConfig(GameType::CnChess));
    for (const char* path :
         {"Config/ConstStringData", "Config/AILevelData", "Config/BigLevelData_2",
          "Config/SmallLevelData_2", "Config/RuleData_2"}) {
        // Exactly one load per table: the two shared names carry no suffix, and the other three
        // carry that of the chosen game.
        EXPECT_EQ(source->Loads(path), 1) << path;
    }
    EXPECT_EQ(source->Loads("Config/BigLevelData_1"), 0);
    const ConfigManager& config = ConfigManager::Instance();
    EXPECT_EQ(config.BigLevelData->Count(), 2U);
    EXPECT_EQ(config.SmallLevelData->Count(), 5U);
    EXPECT_EQ(config.RuleData->Count(), 2U);
    EXPECT_TRUE(config.LastError().empty());
}

TEST_F(ConfigLoadToolTest, RowsAreFixedUpAfterLoading) {
    AddGame("_1");
    ASSERT_TRUE(ConfigManager::Instance().LoadConfig(GameType::Gomoku));
    EXPECT_EQ(CommonFunction::GetConstString(28, EAppLanguage::Chinese), "电脑思考中\n请稍候");
    EXPECT_EQ(CommonFunction::GetConstString(28, EAppLanguage::English),
              "Thinking...\nPlease wait");
    // A language other than Chinese gets the English text here. The next two keys show that a text
    // that cannot be found is an empty string, not a failure.
    EXPECT_EQ(CommonFunction::GetConstString(16, EAppLanguage::DE), "Cancel");
    EXPECT_EQ(CommonFunction::GetConstString(29, EAppLanguage::Chinese), "");
    EXPECT_EQ(CommonFunction::GetConstString(99, EAppLanguage::Chinese), "");

    const auto rule = ConfigManager::Instance().RuleData->GetData(2);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->ChessboardID, "");  // stored as null
    const auto level = ConfigManager::Instance().SmallLevelData->GetData(10003);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->IsBossLevel());
    EXPECT_FLOAT_EQ(level->OffsetX, 96.25F);
    // The counterpart to 10003 above: the boss mark differs between rows of the same table.
    EXPECT_FALSE(ConfigManager::Instance().SmallLevelData->GetData(10001)->IsBossLevel());
}

TEST_F(ConfigLoadToolTest, NamesFollowTheLanguageOnEveryRead) {
    AddGame("_1");
    ASSERT_TRUE(ConfigManager::Instance().LoadConfig(GameType::Gomoku));
    // Both rows are fetched before the language changes and are not fetched again, so the names
    // can only differ if Name() asks for the language at each call.
    const auto chapter = ConfigManager::Instance().BigLevelData->GetData(1);
    const auto computer = ConfigManager::Instance().AILevelData->GetData(2);
    language = platform::SystemLanguage::ChineseTraditional;
    EXPECT_EQ(chapter->Name(), "初出茅庐");
    EXPECT_EQ(computer->Name(), "初级");
    // German has no names of its own here and gets the English ones.
    language = platform::SystemLanguage::German;
    EXPECT_EQ(chapter->Name(), "First Steps");
    EXPECT_EQ(computer->Name(), "Beginner");
}

TEST_F(ConfigLoadToolTest, GetModelTileNamesTheMode) {
    AddGame("_1");
    ASSERT_TRUE(ConfigManager::Instance().LoadConfig(GameType::Gomoku));
    struct Case {
        std::uint32_t index;
        GameModel model;
        const char* title;
    };
    // For levels the title follows the index, 10003 giving 3 and 20002 giving 2, yet 10009 gives
    // nothing, so a plausible number is not enough. Double ignores the index, as 0 and 77 show. AI
    // titles come out in English, the fixture's default language, and an unknown index or the
    // Network mode gives an empty title.
    const Case cases[] = {
        {10003, GameModel::Level, "第3关"},  {20002, GameModel::Level, "第2关"},
        {10009, GameModel::Level, ""},       {0, GameModel::Double, "双人对弈"},
        {77, GameModel::Double, "双人对弈"}, {0, GameModel::AI, "Novice"},
        {3, GameModel::AI, "Intermediate"},  {9, GameModel::AI, ""},
        {1, GameModel::Network, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommonFunction::GetModelTile(c.index, c.model), c.title) << c.index;
    }
}

TEST_F(ConfigLoadToolTest, AFailedLoadKeepsTheOldTables) {
    AddGame("_1");
    ConfigManager& config = ConfigManager::Instance();
    ASSERT_TRUE(config.LoadConfig(GameType::Gomoku));
    // Holds the table and one of its rows across the failing load, to compare the pointer and read
    // the row afterwards.
    const auto before = config.SmallLevelData;
    const auto row = before->GetData(10001);
    // Chinese chess has no tables here.
    EXPECT_FALSE(config.LoadConfig(GameType::CnChess));
    EXPECT_THAT(config.LastError(), HasSubstr("Config/BigLevelData_2: table resource is missing"));
    EXPECT_EQ(config.SmallLevelData, before);
    EXPECT_EQ(row->ID, 10001U);
}

TEST_F(ConfigLoadToolTest, UnreadableTablesNameTheResourceAndTheOffset) {
    struct Case {
        const char* fixture;  // stored as Config/AILevelData
        std::size_t keep;     // bytes kept (0: all)
        const char* message;
    };
    // The first case cuts a valid table at 100 bytes: from byte 98 at most 2 bytes remain, too few
    // for a string of 31. The second gives a whole table of another class, and the third ends
    // after a single byte.
    const Case cases[] = {
        {"AILevelData", 100,
         "Config/AILevelData: string length 31 runs past the end of data at byte 98"},
        {"BigLevelData_1", 0,
         "Config/AILevelData: table is of class Assets.Config.BigLevelDataConfig, not "
         "Assets.Config.AILevelDataConfig at byte 93"},
        {"AILevelData", 1, "at byte 1"},
    };
    for (const Case& c : cases) {
        auto bytes = test::ReadBytes(test::ConfigFixtures() / c.fixture);
        if (c.keep != 0) {
            bytes.resize(c.keep);
        }
        // A new string for each case, so a message left by an earlier one cannot satisfy the
        // check.
        std::string error;
        // The resource name is the same for each fixture, so the error must take it from this
        // argument and not from the data.
        EXPECT_EQ(ConfigLoadTool::FromBytes<AILevelDataConfig>(bytes, "Config/AILevelData", &error),
                  nullptr);
        EXPECT_THAT(error, HasSubstr(c.message));
    }
}

TEST_F(ConfigLoadToolTest, ARowOfAnotherClassIsRefused) {
    std::string error;
    const auto bytes = test::ReadBytes(test::ConfigFixtures() / "TestConfigData");
    // Reading the bytes as their own class first proves them well formed, so the refusal below can
    // only come from the class asked for.
    EXPECT_EQ(
        ConfigLoadTool::FromBytes<TestConfigDataConfig>(bytes, "Config/TestConfigData", &error)
            ->GetData(7)
            ->Content,
        "line one\nline two");
    EXPECT_EQ(ConfigLoadTool::FromBytes<ConstStringDataConfig>(bytes, "x", &error), nullptr);
    // The error names the class found in the data, which tells a maintainer what was stored there.
    EXPECT_THAT(error, HasSubstr("TestConfigDataConfig"));
}

TEST_F(ConfigLoadToolTest, LoadsFromAStream) {
    // A null stream gives no table instead of being read; the cast gives nullptr the stream type.
    EXPECT_EQ(ConfigLoadTool::LoadConfig<AILevelDataConfig>(static_cast<std::istream*>(nullptr)),
              nullptr);
    std::istringstream stream(AsText(test::ReadBytes(test::ConfigFixtures() / "AILevelData")));
    const auto table = ConfigLoadTool::LoadConfig<AILevelDataConfig>(&stream);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetData(3)->Time, 600);
}

TEST(ConfigBaseTest, KeepsTheFirstRowOfAKeyAndCachesItsList) {
    TestConfigDataConfig table;
    // Of the four calls only two add a row: the second 5 is a duplicate key, and the null row is
    // ignored.
    table.AddData(std::make_shared<TestConfigData>(5, "first", ""));
    table.AddData(std::make_shared<TestConfigData>(5, "second", ""));
    table.AddData(nullptr);
    table.AddData(std::make_shared<TestConfigData>(2, "two", ""));
    EXPECT_EQ(table.GetData(5)->Name, "first");
    EXPECT_EQ(table.GetData(4), nullptr);
    EXPECT_EQ(table.Count(), 2U);  // the missing key added nothing
    const auto& list = table.GetDataList();
    ASSERT_EQ(list.size(), 2U);
    // The list follows the order of adding, 5 before 2, not the order of the keys.
    EXPECT_EQ(list[0]->ID, 5U);
    EXPECT_EQ(list[1]->ID, 2U);
    table.AddData(std::make_shared<TestConfigData>(9, "late", ""));
    // The list was built by the first GetDataList call and is not rebuilt, so row 9 is found by
    // key but missing from the list. Rows meant for the list must be added before it is first
    // asked for.
    EXPECT_EQ(&table.GetDataList(), &list);
    EXPECT_EQ(table.GetDataList().size(), 2U);
    EXPECT_EQ(table.GetData(9)->Name, "late");
}

}  // namespace
}  // namespace qipan
