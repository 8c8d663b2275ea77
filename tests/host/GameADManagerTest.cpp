/*
 * Checks when ads are asked for and what their results lead to, by comparing the calls that a
 * recording host received. A test sets the number of levels played and the screens in `showing`,
 * then calls the manager or passes it a host message through `sdk`. Run moves the time forward, so
 * waits are tested just before and just after their limit. Rewards come back through event
 * subscriptions, which last as long as their tokens are held. Calls add up within a test, so a
 * loop over cases has to clear the host first.
 */
#include "host/GameADManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/HostFixture.h"
#include "support/LogRecorder.h"

namespace qipan {
namespace {

using ::testing::ElementsAre;

class GameADManagerTest : public test::HostFixture {};

TEST_F(GameADManagerTest, AdsWaitForTheFifthLevel) {
    struct Case {
        int levels;
        bool ads;
    };
    // Four and five levels lie on the two sides of the limit, and both pass through the same
    // banner, idle and video steps.
    for (const Case c : {Case{4, false}, Case{5, true}}) {
        host->Clear();
        LevelsPlayed(c.levels);
        showing = {"GameUI"};
        ads->UpdateBannerState();
        EXPECT_EQ(Opens(), c.ads ? 1U : 0U) << c.levels;
        ads->HideBannerAd();
        // The idle interstitial does not open over a game, so the screen is emptied first. The
        // touch then starts a fresh wait, which 46 seconds just exceed.
        showing = {};
        ads->NoteTouch();
        Run(46.0);
        EXPECT_EQ(host->Count("openInterstitialAD"), c.ads ? 1U : 0U) << c.levels;
        Run(20.0);  // past the first minute, which has no interstitial video
        ads->ShowInterstitialVideoAd(Name(InterstitialVideoAdType::failedVideo));
        EXPECT_EQ(host->Count("showInterstitialVideoAd"), c.ads ? 1U : 0U) << c.levels;
        // Resets the time of the last video, so that one case leaves no waiting time to the next.
        data->SetInterstitialVideoAdTime(0.0F);
    }
}

TEST_F(GameADManagerTest, TheBannerCyclesTwentyFiveSecondsOnAndFiveOff) {
    LevelsPlayed(5);
    showing = {"GameUI"};
    ads->UpdateBannerState();
    EXPECT_EQ(Opens(), 1U);
    // The stored flag is 0 while the banner is wanted and 1 once the menus took it away. The
    // default of -1 makes a missing key fail.
    EXPECT_EQ(data->Store().GetInt("AutoCloseBanner", -1), 0);
    Run(24.9);
    EXPECT_EQ(host->Count("closeBannerAD"), 0U);
    Run(0.2);
    EXPECT_EQ(host->Count("closeBannerAD"), 1U);
    // The closed phase is measured from the close at 25 seconds: 24.9 + 0.2 + 4.8 is 29.9, still
    // closed, and the next 0.2 passes 30.
    Run(4.8);
    EXPECT_EQ(Opens(), 1U);
    Run(0.2);
    EXPECT_EQ(Opens(), 2U);
    // The menus take the banner away.
    showing = {"MenuUI"};
    ads->UpdateBannerState();
    EXPECT_EQ(data->Store().GetInt("AutoCloseBanner", -1), 1);
    // Four full cycles of 30 seconds, so a cycle that was still running would have opened the
    // banner again.
    Run(120.0);
    EXPECT_EQ(Opens(), 2U);
}

TEST_F(GameADManagerTest, ClosedBannersComeBackAfterOneThenTwoMinutesAndNotAfterTheThird) {
    LevelsPlayed(5);
    showing = {"GameUI"};
    ads->UpdateBannerState();
    Run(10.0);
    sdk->OnHostMessage("ADClose", "BANNER,closed");
    EXPECT_EQ(ads->BannerCloseCount(), 1);
    Run(59.9);
    EXPECT_EQ(Opens(), 1U);
    Run(0.2);
    EXPECT_EQ(Opens(), 2U);
    // Shorter than the 25 seconds of the shown phase, so the banner is still up when the host
    // reports it closed.
    Run(5.0);
    sdk->OnHostMessage("ADClose", "BANNER,closed");
    Run(119.9);
    EXPECT_EQ(Opens(), 2U);
    Run(0.2);
    EXPECT_EQ(Opens(), 3U);
    Run(5.0);
    sdk->OnHostMessage("ADClose", "BANNER,closed");
    EXPECT_EQ(ads->BannerCloseCount(), 3);
    // Longer than both earlier waits. The explicit update after it shows that a screen change does
    // not bring the banner back either.
    Run(400.0);
    ads->UpdateBannerState();
    EXPECT_EQ(Opens(), 3U);
}

TEST_F(GameADManagerTest, AScreenChangeInTheBackOffStillBringsTheBannerBack) {
    LevelsPlayed(5);
    showing = {"GameUI"};
    ads->UpdateBannerState();
    Run(1.0);
    sdk->OnHostMessage("ADClose", "BANNER,closed");
    Run(10.0);
    showing = {"ModelAIUI"};
    ads->UpdateBannerState();  // cancels the delayed show
    showing = {"GameUI"};
    ads->UpdateBannerState();
    EXPECT_EQ(Opens(), 1U);
    // The minute counts from the close, not from the screen change: 10 + 49.9 is 59.9 seconds, and
    // the next 0.2 completes it.
    Run(49.9);
    EXPECT_EQ(Opens(), 1U);
    Run(0.2);
    EXPECT_EQ(Opens(), 2U);
}

TEST_F(GameADManagerTest, ACloseAfterTheGameHidTheBannerDoesNotCount) {
    LevelsPlayed(5);
    showing = {"GameUI"};
    ads->UpdateBannerState();
    showing = {"MenuUI"};
    ads->UpdateBannerState();
    // The change to the menus has already taken the banner down, so this message must not use up
    // one of the three closes.
    sdk->OnHostMessage("ADClose", "BANNER,closed");
    EXPECT_EQ(ads->BannerCloseCount(), 0);
}

TEST_F(GameADManagerTest, MalformedCloseMessagesAreIgnored) {
    LevelsPlayed(5);
    showing = {"GameUI"};
    ads->UpdateBannerState();
    // A close message has exactly two parts separated by a comma; these have an empty text, one
    // part and three parts. None may change the count or the banner's state.
    for (const char* msg : {"", "BANNER", "BANNER,a,b"}) {
        sdk->OnHostMessage("ADClose", msg);
    }
    EXPECT_EQ(ads->BannerCloseCount(), 0);
    EXPECT_TRUE(ads->bannerstate);
}

TEST_F(GameADManagerTest, TheIdleInterstitialWaitsFortyFiveSecondsWithoutATouch) {
    LevelsPlayed(5);
    Run(40.0);
    // The touch at 40 seconds restarts the wait. Without it the interstitial would open 5 seconds
    // later, well inside the next 44.9.
    ads->NoteTouch();
    Run(44.9);
    EXPECT_EQ(host->Count("openInterstitialAD"), 0U);
    Run(0.2);
    EXPECT_THAT(host->CallsOf("openInterstitialAD"), ElementsAre("openInterstitialAD noaction"));
    // None over a game or its result, however long.
    showing = {"GameUI"};
    Run(200.0);
    EXPECT_EQ(host->Count("openInterstitialAD"), 1U);
}

TEST_F(GameADManagerTest, InterstitialVideosAreAtLeastAMinuteApart) {
    LevelsPlayed(5);
    Run(61.0);
    test::LogRecorder log;
    ads->ShowInterstitialVideoAd("failedVideo");
    Run(30.0);
    ads->ShowInterstitialVideoAd("failedVideo");
    EXPECT_THAT(host->CallsOf("showInterstitialVideoAd"),
                ElementsAre("showInterstitialVideoAd failedVideo"));
    EXPECT_TRUE(log.Has(platform::LogType::Message, "ShowInterstitialVideoAd"));
    // The gap counts from the last video shown, not from the last request: the refused one at 30
    // seconds does not restart it, and 30 + 31 is 61.
    Run(31.0);
    ads->ShowInterstitialVideoAd("failedVideo");
    EXPECT_EQ(host->Count("showInterstitialVideoAd"), 2U);
}

TEST_F(GameADManagerTest, TheWinVideoNeedsTenLevelsAndALevelOfAtLeastFortySixSeconds) {
    struct Case {
        int levels;
        int seconds;
        bool shown;
    };
    // Each refused case misses one condition only: nine levels with ample time, then ten levels
    // with one second too few.
    for (const Case c : {Case{9, 60, false}, Case{10, 45, false}, Case{10, 46, true}}) {
        host->Clear();
        LevelsPlayed(c.levels);
        data->Store().SetInt(PrefKeys::LevelUseTime(game, 10000 + c.levels), c.seconds);
        // Puts the last video 100 seconds before time 0, so the one-minute gap cannot be what
        // refuses a case; no time is run here.
        data->SetInterstitialVideoAdTime(-100.0F);
        ads->ShowInterstitialVideoAd("successVideo");
        EXPECT_EQ(host->Count("showInterstitialVideoAd"), c.shown ? 1U : 0U)
            << c.levels << " levels, " << c.seconds << " s";
    }
}

TEST_F(GameADManagerTest, ARewardedVideoAsksTheHostAndItsResultReachesTheReceivers) {
    std::vector<std::string> granted;
    auto token = ads->eventAwardVideoCallBack.Subscribe(
        [&](const std::string& kind) { granted.push_back(kind); });
    // This only asks the host. The reward is granted when the host's message arrives, so `granted`
    // is still empty after the call.
    ads->PlayAwardVideo("regret");
    EXPECT_THAT(host->CallsOf("openAwardVideoAD"), ElementsAre("openAwardVideoAD regret"));
    EXPECT_TRUE(granted.empty());
    sdk->OnHostMessage("ShowAwardVideoCallBack", "regret");
    EXPECT_THAT(granted, ElementsAre("regret"));
    EXPECT_THAT(host->CallsOf("CustomEvent"), ElementsAre("CustomEvent AD_Finish_regret"));
    EXPECT_TRUE(ads->getaward);
    // A failed video grants the reward too.
    test::LogRecorder log;
    sdk->OnHostMessage("ShowAwardVideoFailedCallBack", "tips");
    EXPECT_THAT(granted, ElementsAre("regret", "tips"));
    EXPECT_TRUE(log.Has(platform::LogType::Error, "获取奖励视频失败"));
    // A receiver whose token is gone hears nothing.
    token.reset();
    sdk->OnHostMessage("ShowAwardVideoCallBack", "skip");
    EXPECT_THAT(granted, ElementsAre("regret", "tips"));
}

TEST_F(GameADManagerTest, WithoutAReadyVideoTheHintSaysSoAndNothingIsGranted) {
    // With the answer 1 the request ends in a hint and the host is not asked to open a video; with
    // 5, further down, a video counts as available.
    host->Answer("hasAwardVideoAD", 1);
    int granted = 0;
    auto token = ads->eventAwardVideoCallBack.Subscribe([&](const std::string&) { ++granted; });
    ads->PlayAwardVideo("tips");
    EXPECT_THAT(hints, ElementsAre(17U));
    EXPECT_EQ(host->Count("openAwardVideoAD"), 0U);
    EXPECT_EQ(granted, 0);
    host->Answer("hasAwardVideoAD", 5);
    EXPECT_TRUE(ads->HasAwardVideoAD("tips"));
}

TEST_F(GameADManagerTest, OnTheDesktopAVideoSucceedsAtOnceAndEveryAdIsOff) {
    Desktop();
    // Twelve levels pass the limits of both five and ten, so too little progress cannot be the
    // reason the ads stay off.
    LevelsPlayed(12);
    test::LogRecorder log;
    std::vector<std::string> granted;
    int closed = 0;
    auto token = ads->eventAwardVideoCallBack.Subscribe(
        [&](const std::string& kind) { granted.push_back(kind); });
    auto closeToken = ads->eventAwardVideoClose.Subscribe([&] { ++closed; });
    // The reward and the close both arrive within this call, with no host message and no time run.
    // The finish event goes to the log instead of the host.
    ads->PlayAwardVideo("regret");
    EXPECT_THAT(granted, ElementsAre("regret"));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ads->getaward);  // cleared by the close
    EXPECT_TRUE(log.Has(platform::LogType::Message, "打点信息：AD_Finish_regret"));
    EXPECT_FALSE(ads->IncludeAD());
    EXPECT_FALSE(ads->IncentiveAd());
    EXPECT_FALSE(ads->HasAwardVideoAD("regret"));
    showing = {"GameUI"};
    ads->UpdateBannerState();
    EXPECT_FALSE(ads->bannerstate);
    EXPECT_TRUE(host->Calls().empty());
}

TEST_F(GameADManagerTest, TheRewardCountDownTicksEveryRealSecond) {
    // The stored time has to be in place before IniCoinAdProgress and Initialize start the
    // countdown from it.
    data->Store().SetInt(PrefKeys::kGetCoinAdNeedTime, 3);
    data->IniCoinAdProgress();
    ads->Initialize();
    int ticks = 0;
    auto token = ads->eventAwardADCountDown.Subscribe([&] { ++ticks; });
    // Two whole seconds fit into 2.5, so 3 goes down to 1. The next 5 seconds would allow five
    // more ticks, but only one is left.
    Run(2.5);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(data->GetCoinAdNeedTime(), 1);
    Run(5.0);
    EXPECT_EQ(ticks, 3);  // stops at 0
    EXPECT_EQ(data->GetCoinAdNeedTime(), 0);
}

}  // namespace
}  // namespace qipan
