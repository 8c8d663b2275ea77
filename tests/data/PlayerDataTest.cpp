/*
 * Checks the saved progress of a player: level stars, free counters, results against the computer,
 * the daily advert reward and the language. Each PlayerData gets its store, game, level table,
 * language and clock from the fixture, so a test steers it by changing a fixture field or by
 * writing a key straight into the store. Saved values pass through that store, which lets a second
 * PlayerData wired to it stand for a later start of the program.
 */
#include "data/PlayerData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Config/ConfigManager.h"
#include "app/Main.h"
#include "data/AdTimeText.h"
#include "data/PrefKeys.h"
#include "media/ResourceManager.h"
#include "platform/core/Scene.h"
#include "platform/time/DrivenClock.h"
#include "support/FakeAssetSource.h"

namespace qipan {
namespace {

platform::LocalDateTime At(int year, int month, int day, int hour = 12) {
    platform::LocalDateTime time;
    time.year = year;
    time.month = month;
    time.day = day;
    time.hour = hour;
    return time;
}

class PlayerDataTest : public ::testing::Test {
protected:
    PlayerDataTest() { Wire(data); }

    // The functions hold the fixture's this and read its fields when they are called: a game or
    // date changed later takes effect without wiring again, but a PlayerData wired here must not
    // outlive the fixture.
    void Wire(PlayerData& player) {
        player.SetStore(store);
        player.SetGameTypeSource([this] { return game; });
        player.SetLevelTableSource([this] { return levelIds; });
        player.SetLanguageSource([this] { return language; });
        player.SetClock([this] { return now.ToTimePoint(); });
    }

    std::shared_ptr<platform::PreferencesStore> store =
        std::make_shared<platform::PreferencesStore>(std::filesystem::path(":memory:"));
    GameType game = GameType::Gomoku;
    std::vector<std::uint32_t> levelIds;
    platform::SystemLanguage language = platform::SystemLanguage::English;
    platform::LocalDateTime now = At(2026, 12, 23);
    PlayerData data;
};

TEST_F(PlayerDataTest, FirstStartGivesFreeTakeBacksAndTipsInBothGamesOnce) {
    data.LoadData();
    EXPECT_EQ(store->GetInt("Gomoku_key_freebackTimes"), 10);
    EXPECT_EQ(store->GetInt("Gomoku_key_freeTipsTimes"), 5);
    EXPECT_EQ(store->GetInt("CnChess_key_freebackTimes"), 10);
    EXPECT_EQ(store->GetInt("CnChess_key_freeTipsTimes"), 5);
    EXPECT_EQ(store->GetInt("key_newPlayer"), 1);

    // One take-back is used up between the two starts: 9 instead of 10 shows that the second
    // LoadData takes the player as known and gives nothing again. The stored advert time of 42, on
    // the other hand, reads as 0 after the new start.
    data.UseFreeBack();
    store->SetFloat("key_InterstitialVideoAdTime", 42.0F);
    PlayerData second;
    Wire(second);
    second.LoadData();
    EXPECT_EQ(store->GetInt("Gomoku_key_freebackTimes"), 9);
    EXPECT_EQ(store->GetInt("CnChess_key_freeTipsTimes"), 5);
    EXPECT_FLOAT_EQ(second.GetInterstitialVideoAdTime(), 0.0F);
    EXPECT_FALSE(second.isNewPlayer());
}

// One SetLevelData step: stored stars of levels before, the call, the
// expected stars, scroll-to level of the chapter and newest improved level.
struct LevelStep {
    std::string name;
    std::vector<std::pair<std::uint32_t, std::int32_t>> before;  // level, stars
    std::uint32_t curCountBefore;
    std::uint32_t level;
    std::int32_t star;
    std::int32_t expectStars;
    std::uint32_t expectScrollTo;
    std::uint32_t expectCurCount;
};

class SetLevelDataCases : public PlayerDataTest, public ::testing::WithParamInterface<LevelStep> {};

TEST_P(SetLevelDataCases, StarsScrollToAndNewestLevel) {
    const LevelStep& step = GetParam();
    for (const auto& [level, stars] : step.before) {
        store->SetInt(PrefKeys::LevelData(GameType::Gomoku, level), stars);
    }
    // A count of 0 stands for a key that is not written, not for a stored 0.
    if (step.curCountBefore != 0) {
        store->SetInt("Gomoku_key_CurCountLevel", static_cast<int>(step.curCountBefore));
    }
    store->SetInt("Gomoku_key_CurLevel_1", 10099);  // a marker: "unchanged" stays 10099
    data.SetLevelData(step.level, step.star);
    EXPECT_EQ(data.GetLevelData(step.level), step.expectStars);
    // Level ids are chapter * 10000 + number, so 20020 / 10000 gives chapter 2.
    EXPECT_EQ(data.GetCurLevelID(step.level / 10000), step.expectScrollTo);
    EXPECT_EQ(data.GetCurLevel(), step.expectCurCount);
}

// Stars keep the best result and the newest level keeps the highest id: a win of 10002 after 10007
// leaves 10007. The scroll-to level normally becomes the id after the won one, also for 20020,
// which gives 20021. Two cases differ: winning 10001 again when it already has stars scrolls to
// 10001 itself, and winning 10004 while 10005 has stars leaves the stored value, here the marker
// 10099.
INSTANTIATE_TEST_SUITE_P(
    Table, SetLevelDataCases,
    ::testing::Values(
        LevelStep{"FirstWinOfAMiddleLevel", {}, 0, 10003, 2, 2, 10004, 10003},
        LevelStep{"WorseWinKeepsStarsAndNewest", {{10003, 2}}, 10003, 10003, 1, 2, 10004, 10003},
        LevelStep{"FirstLevelFirstWinScrollsToSecond", {}, 0, 10001, 1, 1, 10002, 10001},
        LevelStep{"FirstLevelAgainScrollsBackToIt", {{10001, 1}}, 10001, 10001, 1, 1, 10001, 10001},
        LevelStep{
            "NextLevelWithStarsLeavesScrollTo", {{10005, 3}}, 10005, 10004, 2, 2, 10099, 10005},
        LevelStep{"OlderLevelLeavesNewestAt10007", {{10007, 1}}, 10007, 10002, 3, 3, 10003, 10007},
        LevelStep{"LastLevelOfChapterTwo", {}, 0, 20020, 3, 3, 20021, 20020}),
    [](const auto& info) { return info.param.name; });

// With no stored value the id is chapter * 10000 + 1.
TEST_F(PlayerDataTest, ScrollToLevelDefaultsToTheChaptersFirst) {
    EXPECT_EQ(data.GetCurLevelID(3), 30001U);
    EXPECT_EQ(data.GetCurLevelID(1), 10001U);
}

struct CountCase {
    std::string name;
    std::vector<std::uint32_t> table;
    std::uint32_t curCount;
    std::int32_t expected;
};

class GetLevelCountCases : public PlayerDataTest,
                           public ::testing::WithParamInterface<CountCase> {};

TEST_P(GetLevelCountCases, PositionOfTheNewestLevelInTheTable) {
    levelIds = GetParam().table;
    if (GetParam().curCount != 0) {
        store->SetInt("Gomoku_key_CurCountLevel", static_cast<int>(GetParam().curCount));
    }
    EXPECT_EQ(data.GetLevelCount(), GetParam().expected);
}

// The result is the one-based row of the newest level, so 0 is free to mean none. The zero id in a
// first row tests that meaning: a player who has won nothing must get 0 there and not 1.
INSTANTIATE_TEST_SUITE_P(
    Table, GetLevelCountCases,
    ::testing::Values(CountCase{"NothingWon", {10001, 10002, 10003}, 0, 0},
                      CountCase{"FirstRow", {10001, 10002, 10003}, 10001, 1},
                      CountCase{"ThirdRow", {10001, 10002, 10003}, 10003, 3},
                      CountCase{"NextChapter", {10001, 10002, 20001, 20002}, 20002, 4},
                      CountCase{"NotInTable", {10001, 10002}, 30005, 0},
                      CountCase{"ZeroAsFirstRowId", {0, 10001}, 0, 0},
                      CountCase{"EmptyTable", {}, 10001, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(PlayerDataTest, WithoutATableSourceTheLevelTableOfTheGameCounts) {
    platform::DrivenClock clock;
    platform::Scene scene{clock};
    scene.CreateObject("Main")->AddComponent<Main>()->SetEnabled(false);
    ResourceManager::Instance()->SetAssetSource(std::make_shared<test::FakeAssetSource>());
    ASSERT_TRUE(ConfigManager::Instance().LoadConfig(GameType::Gomoku))
        << ConfigManager::Instance().LastError();
    // An empty source makes GetLevelCount fall back to the table held by ConfigManager.
    data.SetLevelTableSource({});
    store->SetInt("Gomoku_key_CurCountLevel", 20001);  // the first level of chapter 2
    ASSERT_NE(ConfigManager::Instance().SmallLevelData, nullptr);
    const auto& rows = ConfigManager::Instance().SmallLevelData->GetDataList();
    ASSERT_GT(rows.size(), 20U);
    EXPECT_EQ(rows[20]->ID, 20001U);
    EXPECT_EQ(data.GetCurLevel(), 20001U);
    // Index 20 is the 21st row, right behind the 20 rows of the first chapter.
    EXPECT_EQ(data.GetLevelCount(), 21);
}

// The first time is saved as it is, so a missing record does not count as 0 seconds, which no time
// could beat. After that just a lower value replaces it: 95 does not replace 80, but 70 does.
TEST_F(PlayerDataTest, MinUseTimeKeepsTheFewestSeconds) {
    data.SetLevelMinUseTime(20004, 95);
    EXPECT_EQ(data.GetLevelMinUseTime(20004), 95);
    store->SetInt("Gomoku_key_LevelMinUseTime_20004", 80);
    data.SetLevelMinUseTime(20004, 95);
    EXPECT_EQ(data.GetLevelMinUseTime(20004), 80);
    data.SetLevelMinUseTime(20004, 70);
    EXPECT_EQ(data.GetLevelMinUseTime(20004), 70);
    data.SetLevelUseTime(20004, 120);
    data.SetLevelUseTime(20004, 99);
    EXPECT_EQ(data.GetLevelUseTime(20004), 99);
    EXPECT_EQ(store->GetInt("Gomoku_key_LevelUseTime_20004"), 99);
}

// LoadData is not called, so both counters start at 0 and one use gives -1. An addition counts a
// negative value as 0: the default of 5 gives 5 and not 4, and for tips the default of 1 turns -2
// into 1.
TEST_F(PlayerDataTest, CountersGoBelowZeroAndAdditionsStartFromZero) {
    data.UseFreeBack();
    EXPECT_EQ(data.GetFreeBackTimes(), -1);
    data.AddFreeBackTimes();
    EXPECT_EQ(data.GetFreeBackTimes(), 5);
    data.AddFreeBackTimes(20);
    EXPECT_EQ(data.GetFreeBackTimes(), 25);
    data.UseFreeTips();
    data.UseFreeTips();
    data.AddFreeTipsTimes();
    EXPECT_EQ(data.GetFreeTipsTimes(), 1);
}

TEST_F(PlayerDataTest, ComputerRecordsCountPerLevelAndResult) {
    data.SetAIData(3, GameResult::Win);
    data.SetAIData(3, GameResult::Win);
    data.SetAIData(3, GameResult::Draw);
    data.SetAIData(4, GameResult::Lose);
    EXPECT_EQ(store->GetInt("Gomoku_key_AIData_3_Win"), 2);
    AILevelDataInfo three = data.GetAIDataInfo(3);
    EXPECT_EQ(three.win, 2);
    EXPECT_EQ(three.lose, 0);
    EXPECT_EQ(three.draw, 1);
    EXPECT_TRUE(three.name.empty());
    AILevelDataInfo total;
    total.AddData(three);
    total.AddData(data.GetAIDataInfo(4));
    EXPECT_EQ(total.win + total.lose + total.draw, 4);
    total.ResetData();
    EXPECT_EQ(total.win + total.lose + total.draw, 0);
}

// The same PlayerData sees other values as soon as the game field changes. The used tip shows as
// -1 in Gomoku, while Chinese chess still reads 0.
TEST_F(PlayerDataTest, TheTwoGamesKeepSeparateValues) {
    data.SetLevelData(10001, 3);
    data.UseFreeTips();
    game = GameType::CnChess;
    EXPECT_EQ(data.GetLevelData(10001), 0);
    EXPECT_EQ(data.GetFreeTipsTimes(), 0);
    data.SetLevelData(10001, 1);
    EXPECT_EQ(data.GetLevelData(10001), 1);
    game = GameType::Gomoku;
    EXPECT_EQ(data.GetLevelData(10001), 3);
    EXPECT_EQ(data.GetFreeTipsTimes(), -1);
}

// The first three rewards are 40, 80 and 120, with waits of 15, 30 and 60. The index stops at 3,
// and a further reward repeats the last step. GetAdGift itself does not check that the wait is
// over: the calls here follow each other with no countdown between them.
TEST_F(PlayerDataTest, DailyRewardLadderAndTheNextDay) {
    EXPECT_EQ(data.GetAdGift(), 40);
    EXPECT_EQ(data.GetCoinAdNeedTime(), 15);
    EXPECT_EQ(data.GetAdGift(), 80);
    EXPECT_EQ(data.GetCoinAdNeedTime(), 30);
    EXPECT_EQ(data.GetAdGift(), 120);
    EXPECT_EQ(data.GetCoinAdNeedTime(), 60);
    EXPECT_EQ(data.GetAdGift(), 120);
    EXPECT_EQ(data.GetCoinAdNeedTime(), 60);
    EXPECT_EQ(data.idx_AdCount(), 3);
    EXPECT_EQ(data.GetCurCoinAdNum(), 120);
    EXPECT_EQ(store->GetInt("key_AdCount"), 3);
    EXPECT_EQ(store->GetString("key_AdTime"), "2026-12-23 12:00:00");

    // A fresh process on the next calendar day starts the ladder again.
    now = At(2026, 12, 24, 0);
    // Midnight is just 12 hours after the last reward: the date decides, not the passing of 24
    // hours.
    PlayerData tomorrow;
    Wire(tomorrow);
    EXPECT_EQ(tomorrow.idx_AdCount(), 0);
    EXPECT_EQ(tomorrow.GetCoinAdNeedTime(), 0);
    EXPECT_EQ(tomorrow.GetAdGift(), 40);
}

struct DayCase {
    std::string name;
    std::string stored;
    platform::LocalDateTime now;
    std::int32_t expectIndex;
};

class UpdateAdCountCases : public PlayerDataTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(UpdateAdCountCases, ResetsOnlyOnALaterCalendarDay) {
    store->SetString("key_AdTime", GetParam().stored);
    store->SetInt("key_AdCount", 2);
    store->SetInt("key_GetCoinAdNeedTime", 30);
    now = GetParam().now;
    EXPECT_EQ(data.idx_AdCount(), GetParam().expectIndex);
}

// The year counts before the day. One second across midnight is enough to reset, and 2025-12-23 to
// 2026-12-23 resets although the day of the year is equal. A stored date in the future keeps the
// count, even when its day of the year is smaller, as with 1 January 2027 against 23 December
// 2026. Text that cannot be read counts as now and so as the same day.
INSTANTIATE_TEST_SUITE_P(
    Table, UpdateAdCountCases,
    ::testing::Values(DayCase{"SameDay", "2026-12-23 00:00:01", At(2026, 12, 23, 23), 2},
                      DayCase{"NextDay", "2026-12-23 23:59:59", At(2026, 12, 24, 0), 0},
                      DayCase{"NewYear", "2026-12-31 22:00:00", At(2027, 1, 1, 1), 0},
                      DayCase{"SameDayOneYearLater", "2025-12-23 10:00:00", At(2026, 12, 23), 0},
                      DayCase{"ClockWentBackADay", "2026-12-24 10:00:00", At(2026, 12, 23), 2},
                      DayCase{"ClockWentBackAYear", "2027-01-01 10:00:00", At(2026, 12, 23), 2},
                      DayCase{"UnparsableReadsAsNow", "not a date", At(2026, 12, 23), 2}),
    [](const auto& info) { return info.param.name; });

// The reward sets a wait of 15; 20 steps are more than that, so the test also shows that the
// countdown stops at 0.
TEST_F(PlayerDataTest, WaitingTimeCountsDownAndIsSaved) {
    data.GetAdGift();
    for (int i = 0; i < 20; ++i) {
        data.UpdateNeedTime();
    }
    EXPECT_EQ(data.GetCoinAdNeedTime(), 0);
    EXPECT_EQ(store->GetInt("key_GetCoinAdNeedTime"), 0);
}

TEST_F(PlayerDataTest, AbsentAdTimeReadsAsNow) {
    EXPECT_EQ(data.Last_AdTime(), "2026-12-23 12:00:00");
}

struct LanguageCase {
    platform::SystemLanguage system;
    EAppLanguage expected;
};

class LanguageCases : public PlayerDataTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageCases, ChineseKindsGiveChineseEverythingElseEnglish) {
    language = GetParam().system;
    EXPECT_EQ(data.CurrentLanguage(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LanguageCases,
    ::testing::Values(
        LanguageCase{platform::SystemLanguage::Chinese, EAppLanguage::Chinese},
        LanguageCase{platform::SystemLanguage::ChineseSimplified, EAppLanguage::Chinese},
        LanguageCase{platform::SystemLanguage::ChineseTraditional, EAppLanguage::Chinese},
        LanguageCase{platform::SystemLanguage::German, EAppLanguage::English},
        LanguageCase{platform::SystemLanguage::English, EAppLanguage::English},
        LanguageCase{platform::SystemLanguage::Japanese, EAppLanguage::English},
        LanguageCase{platform::SystemLanguage::Unknown, EAppLanguage::English}));

// The getter works the language out again from the system's, so the written DE does not come back.
TEST_F(PlayerDataTest, WritingTheLanguageLastsUntilTheNextRead) {
    language = platform::SystemLanguage::ChineseTraditional;
    data.CurrentLanguage(EAppLanguage::DE);
    EXPECT_EQ(data.CurrentLanguage(), EAppLanguage::Chinese);
}

TEST_F(PlayerDataTest, SaveDataRaisesTheCallbackWhenSet) {
    data.SaveData();  // no callback: nothing happens
    int raised = 0;
    data.SaveDataMsg = [&raised] { ++raised; };
    data.SaveData();
    data.OnApplicationPause(true);
    data.OnApplicationPause(false);
    // SaveData gives one call and the two pause changes together give the second: just one of them
    // saves.
    EXPECT_EQ(raised, 2);
}

}  // namespace
}  // namespace qipan
