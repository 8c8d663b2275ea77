// The result screen's host calls with a host that answers yes: a won puzzle
// level is reported finished (its first win once per device), a lost one
// failed; the native advertisement is placed in the panel 2 s after the
// show and taken away by the return button, which asks for the interstitial
// video of the result.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "data/PlayerData.h"
#include "data/PrefKeys.h"
#include "game/GameLogic.h"
#include "host/InlandSdkTools.h"
#include "screens/SettlementInfo.h"
#include "support/FakeHost.h"
#include "support/HeadlessAppTest.h"

namespace qipan {
namespace {

using ::testing::ElementsAre;

class ResultHost : public test::HeadlessAppTest {
protected:
    void SetUp() override {
        StartApp(platform::SystemLanguage::English, "result-host");
        Tap("StartUI/Grid/Gmoke", 1.2);
        InlandSdkTools::Instance()->SetActivity(host);
        GameLogic::Instance()->BigLevel(2);
    }
    void ShowResult(GameModel model, GameResult result) {
        SettlementInfo info;
        info.model = model;
        info.Result = result;
        info.ModelLevelIndex = 20003;
        info.UseTime = 50;
        info.Step = 9;
        UIManager::Instance().ShowGameUI("GameOverUI", {info});
        Step(0.1);
    }
    std::shared_ptr<test::FakeHost> host = std::make_shared<test::FakeHost>();
};

TEST_F(ResultHost, AWonLevelIsReportedFinishedAndALostOneFailed) {
    ShowResult(GameModel::Level, GameResult::Win);
    EXPECT_THAT(host->CallsOf("finishLevel"), ElementsAre("finishLevel Gomoku_level_2_20003"));
    EXPECT_THAT(host->CallsOf("CustomEvent"),
                ElementsAre("CustomEvent Gomoku_levelfinash_2_20003",
                            "CustomEvent Gomoku_levelFinashMember_2_20003"));
    UIManager::Instance().CloseGameUI("GameOverUI");
    host->Clear();
    ShowResult(GameModel::Level, GameResult::Lose);
    EXPECT_THAT(host->CallsOf("failLevel"), ElementsAre("failLevel Gomoku_level_2_20003"));
    EXPECT_EQ(host->Count("finishLevel"), 0U);
}

TEST_F(ResultHost, AComputerGameReportsNoLevel) {
    ShowResult(GameModel::AI, GameResult::Win);
    EXPECT_EQ(host->Count("finishLevel") + host->Count("failLevel"), 0U);
}

TEST_F(ResultHost, TheNativeAdComesAfterTwoSecondsAndGoesWithTheReturn) {
    PlayerData* data = PlayerData::Instance();
    data->SetLevelTableSource([] {
        std::vector<std::uint32_t> ids;
        for (std::uint32_t i = 1; i <= 12; ++i) {
            ids.push_back(10000 + i);
        }
        return ids;
    });
    data->Store().SetInt(PrefKeys::CurCountLevel(GameType::Gomoku), 10005);
    ShowResult(GameModel::AI, GameResult::Lose);
    EXPECT_EQ(host->Count("showNativeAd"), 0U);
    Step(2.1);
    ASSERT_EQ(host->Count("showNativeAd"), 1U);
    EXPECT_EQ(host->CallsOf("showNativeAd")[0].rfind("showNativeAd failedNative ", 0), 0U);
    EXPECT_EQ(host->Count("setNativeAdSize"), 1U);
    // Past the first minute the return asks for the interstitial video.
    Step(60.0);
    Tap("GameOverUI/Root/Btn/AIModel/Sure");
    EXPECT_EQ(host->Count("hideNativeAd"), 1U);
    EXPECT_THAT(host->CallsOf("showInterstitialVideoAd"),
                ElementsAre("showInterstitialVideoAd failedVideo"));
}

}  // namespace
}  // namespace qipan
