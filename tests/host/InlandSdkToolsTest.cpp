/*
 * Drives the bridge to the phone host in both directions: calls made on the tools are compared
 * with the text lines the fake host records, and host messages are fed in through OnHostMessage.
 * Events meant to fire once also leave a flag in the player's store, which is read back. The fake
 * keeps adding to one list of calls, so tests with several steps clear it between them to compare
 * just the latest calls.
 */
#include "host/InlandSdkTools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/HostFixture.h"
#include "support/LogRecorder.h"

namespace qipan {
namespace {

using ::testing::ElementsAre;

class InlandSdkToolsTest : public test::HostFixture {};

TEST_F(InlandSdkToolsTest, IsTheObjectTheHostCallsBack) {
    EXPECT_EQ(sdk->GetObject().Name(), "InlandSdk");
    EXPECT_EQ(scene.Find("/Main/InlandSdk"), &sdk->GetObject());
}

TEST_F(InlandSdkToolsTest, AWonLevelIsReportedAndItsFirstWinOnce) {
    // The game type source set up by the fixture reads this member when it is asked, so the change
    // takes effect without telling the tools, and the names below begin with CnChess, not Gomoku.
    game = GameType::CnChess;
    test::LogRecorder log;
    sdk->LevelFinish(2, 20003);
    EXPECT_THAT(host->Calls(), ElementsAre("finishLevel CnChess_level_2_20003",
                                           "CustomEvent CnChess_levelfinash_2_20003",
                                           "CustomEvent CnChess_levelFinashMember_2_20003"));
    // The event's own name is the key of its flag; with 1 stored there, the second win below sends
    // only the first two calls.
    EXPECT_EQ(data->Store().GetInt("CnChess_levelFinashMember_2_20003", 0), 1);
    EXPECT_TRUE(log.Has(platform::LogType::Message, "打点信息：CnChess_levelfinash_2_20003"));
    host->Clear();
    sdk->LevelFinish(2, 20003);
    EXPECT_THAT(host->Calls(), ElementsAre("finishLevel CnChess_level_2_20003",
                                           "CustomEvent CnChess_levelfinash_2_20003"));
}

TEST_F(InlandSdkToolsTest, LevelStartAndFailCarryTheLevelText) {
    sdk->LevelStart(2, 3);
    sdk->LevelFail(2, 20003);
    EXPECT_THAT(host->Calls(), ElementsAre("startLevel Gomoku_level_2_3 Level",
                                           "CustomEventMap Level LevelStart Gomoku_level_2_3",
                                           "failLevel Gomoku_level_2_20003",
                                           "CustomEvent Gomoku_levelfail_2_20003"));
}

TEST_F(InlandSdkToolsTest, AGameStartIsCountedAndItsFirstTimeRememberedPerDevice) {
    struct Case {
        GameModel model;
        std::uint32_t level;
        std::vector<std::string> first;
        std::string key;
    };
    const std::vector<Case> cases = {
        {GameModel::Double,
         0,
         {"CustomEvent Gomoku_double_member", "CustomEvent Gomoku_double"},
         "Gomoku_double_member"},
        {GameModel::AI,
         3,
         {"CustomEvent Gomoku_modelAI_member_3", "CustomEvent Gomoku_modelAI_3"},
         "Gomoku_modelAI_member_3"},
    };
    for (const Case& c : cases) {
        host->Clear();
        // No reporter is set in this test, so host calls arriving from this static call show that
        // the service is already joined to the tools.
        AnalyticsService::GameModeStart(c.model, c.level);  // the game flow's report
        EXPECT_EQ(host->Calls(), c.first) << c.key;
        EXPECT_EQ(data->Store().GetInt(c.key, 0), 1) << c.key;
        host->Clear();
        sdk->GameModeStart(c.model, c.level);
        // The flag is set by now, so only the counting event, last in the list, is sent again.
        EXPECT_THAT(host->Calls(), ElementsAre(c.first.back())) << c.key;
    }
    host->Clear();
    // Starts of these two modes send the host nothing.
    sdk->GameModeStart(GameModel::Level, 1);
    sdk->GameModeStart(GameModel::Network, 1);
    EXPECT_TRUE(host->Calls().empty());
}

TEST_F(InlandSdkToolsTest, TheStoreCallbackRunsOnceAndOnlyAfterGotoMarket) {
    int rewarded = 0;
    // Nothing is waiting for this message yet, so it must neither reward now nor count towards the
    // later request.
    sdk->OnHostMessage("GotoMarketCallBack", "");
    sdk->GotoMarket([&] { ++rewarded; });
    EXPECT_THAT(host->Calls(), ElementsAre("gotoMarket"));
    EXPECT_EQ(rewarded, 0);
    sdk->OnHostMessage("GotoMarketCallBack", "");
    // The first message used up the callback, so a repeat from the host cannot reward twice.
    sdk->OnHostMessage("GotoMarketCallBack", "");
    EXPECT_EQ(rewarded, 1);
    EXPECT_FALSE(sdk->IsGotoMarket);
}

TEST_F(InlandSdkToolsTest, PassThroughCallsTakeTheHostsAnswers) {
    EXPECT_TRUE(sdk->ShowState("showMarket"));
    EXPECT_EQ(sdk->GetChannelName(), "oppo");
    EXPECT_TRUE(sdk->CopyContent("12345"));
    EXPECT_EQ(sdk->HasAwardVideoAD("tips"), 3);
    sdk->Share("Qipan");
    sdk->ShowNativeAd("successNative", 10, 20, 300, 200);
    EXPECT_THAT(host->CallsOf("share"), ElementsAre("share Qipan"));
    EXPECT_THAT(host->CallsOf("showNativeAd"),
                ElementsAre("showNativeAd successNative 10 20 300 200"));
}

TEST_F(InlandSdkToolsTest, WithoutAHostEveryCallIsANoOpWithANeutralAnswer) {
    // The tools lose their host but the fake stays alive in the fixture, so its empty call list
    // can prove that nothing reached it.
    Desktop();
    test::LogRecorder log;
    sdk->ShowPrivacyPolicy();
    sdk->Share("Qipan");
    sdk->LeisureGameSubject();
    EXPECT_FALSE(sdk->ShowState("showMarket"));
    EXPECT_EQ(sdk->GetChannelName(), "");
    EXPECT_FALSE(sdk->CopyContent("x"));
    EXPECT_FALSE(sdk->skipQQChat("1"));
    EXPECT_FALSE(sdk->IncludeAD());
    EXPECT_EQ(sdk->HasAwardVideoAD("tips"), 0);
    EXPECT_FALSE(sdk->HasNative("failedNative"));
    EXPECT_FALSE(sdk->ShowAwardVideo("tips"));
    sdk->CustomEvent("Gomoku_double");
    EXPECT_TRUE(host->Calls().empty());
    // Analytics events still reach the log.
    EXPECT_TRUE(log.Has(platform::LogType::Message, "打点信息：Gomoku_double"));
}

TEST_F(InlandSdkToolsTest, AnUnknownCallbackIsLoggedAndIgnored) {
    test::LogRecorder log;
    sdk->OnHostMessage("Nope", "x");
    EXPECT_EQ(log.CountContaining(platform::LogType::Warning, "Nope"), 1U);
}

}  // namespace
}  // namespace qipan
