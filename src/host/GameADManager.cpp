/*
 * Decides when the host is asked for each kind of ad and passes its answers on as events. The
 * banner runs on two scheduler timers that arm each other: ShowBanner sets the one for HideBanner,
 * which sets the next ShowBanner, until HideBannerAd or ADClose cancels both. Closes by the player
 * lengthen the wait through _bannerCloseCount and closeAdTime. Update drives the idle interstitial
 * and the reward count-down each frame; the count-down stands still until Initialize has run.
 */
#include "host/GameADManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "app/frame/Scheduler.h"
#include "data/PlayerData.h"
#include "data/PrefKeys.h"
#include "host/InlandSdkTools.h"
#include "media/HintService.h"
#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/log/Logger.h"
#include "platform/time/Clock.h"

namespace qipan {

namespace {

// The string shown when no rewarded video is ready.
constexpr std::uint32_t kNoVideoHint = 17;
// "hasAwardVideoAD" answers 3 or 5 when a video is ready.
constexpr std::array<int, 2> kVideoReady{3, 5};
// The screens under which no banner is shown.
constexpr std::array<std::string_view, 4> kNoBannerScreens{"MenuUI", "CCMenuUI", "SmallLevelUI",
                                                           "ModelAIUI"};
// A reward count-down that fell this far behind (the program stood still)
// catches up at most this many seconds in one frame.
constexpr int kMaxCountDownCatchUp = 3600;

InlandSdkTools* Sdk() {
    return InlandSdkTools::Instance();
}

PlayerData* Data() {
    return PlayerData::Instance();
}

}  // namespace

float GameADManager::Now() const {
    return static_cast<float>(Scheduler::Instance().GameTime());
}

double GameADManager::RealNow() const {
    const platform::Scene* scene = GetObject().GetScene();
    return scene != nullptr ? scene->GetClock().RealTimeSinceStartup() : 0.0;
}

bool GameADManager::Showing(std::string_view screenName) const {
    // With no source set, no screen counts as showing.
    return showing_ && showing_(screenName);
}

void GameADManager::isopenad(bool value) {
    _isopenad = value;
    eventUpdateAdState.Raise();
}

bool GameADManager::IncludeAD() {
    InlandSdkTools* sdk = Sdk();
    return sdk != nullptr && sdk->IncludeAD();
}

bool GameADManager::IncentiveAd() {
    InlandSdkTools* sdk = Sdk();
    return sdk != nullptr && sdk->ShowState("incentive_ad_2");
}

bool GameADManager::HasAwardVideoAD(std::string_view type) {
    InlandSdkTools* sdk = Sdk();
    if (sdk == nullptr) {
        return false;
    }
    const int answer = sdk->HasAwardVideoAD(type);
    return answer == kVideoReady[0] || answer == kVideoReady[1];
}

// True once the level count reaches five; the callers let ads through on true, not on false.
// NoAdsTen works the same way from ten.
bool GameADManager::NoAdsFive() {
    PlayerData* data = Data();
    return data != nullptr && data->GetLevelCount() > 4;
}

bool GameADManager::NoAdsTen() {
    PlayerData* data = Data();
    return data != nullptr && data->GetLevelCount() > 9;
}

void GameADManager::Initialize() {
    IniAds();
    nextCountDown_ = RealNow() + 1.0;
}

void GameADManager::IniAds() {
    // Only with a host: the desktop has no ads to ask about.
    InlandSdkTools* sdk = Sdk();
    if (sdk == nullptr || !sdk->HasHost()) {
        return;
    }
    isopenad(false);
    // The answers are not used here; PlayAwardVideo asks again before it shows a video.
    for (const AwardAdType type : {AwardAdType::tips, AwardAdType::regret, AwardAdType::skip}) {
        HasAwardVideoAD(Name(type));
    }
}

void GameADManager::PlayAwardVideo(std::string_view type) {
    InlandSdkTools* sdk = Sdk();
    const std::string kind(type);
    if (sdk == nullptr || !sdk->HasHost()) {
        // No host to show a video: it counts as watched.
        ShowAwardVideoCallBack(kind);
        // The close must follow the result: getaward is true while receivers handle the result
        // and, for a known kind, false again when they hear of the close.
        AwardVideoClosed(kind);
        return;
    }
    if (online_ && !online_()) {
        platform::Log::Info("这里提示没有网络");
    }
    if (HasAwardVideoAD(type)) {
        eventUpdateAdState.Raise();
        if (IncludeAD()) {
            getaward = false;
            sdk->ShowAwardVideo(type);
        }
        return;
    }
    HintService::ShowConstStringHint(kNoVideoHint);
}

void GameADManager::AwardVideoResult(const std::string& msg) {
    if (InlandSdkTools* sdk = Sdk()) {
        sdk->CustomEvent("AD_Finish_" + msg);
    }
    eventUpdateAdState.Raise();
    // Set before the callback event, so its receivers already read true.
    getaward = true;
    eventAwardVideoCallBack.Raise(msg);
}

void GameADManager::ShowAwardVideoCallBack(const std::string& msg) {
    AwardVideoResult(msg);
}

void GameADManager::ShowAwardVideoFailedCallBack(const std::string& msg) {
    platform::Log::Error("获取奖励视频失败");
    AwardVideoResult(msg);
}

void GameADManager::AwardVideoClosed(const std::string& msg) {
    if (msg.empty() || !AwardAdTypeNamed(msg)) {
        return;
    }
    HasAwardVideoAD(msg);
    getaward = false;
    eventAwardVideoClose.Raise();
}

void GameADManager::UpdateBannerState() {
    bool covered = false;
    for (const std::string_view screen : kNoBannerScreens) {
        covered = covered || Showing(screen);
    }
    // The banner is down during its off time too, so a call then goes to ShowBannerAd, which with
    // no closes counted opens it at once instead of after the five seconds.
    if (!NoAdsFive() || covered) {
        HideBannerAd();
    } else if (!bannerstate) {
        ShowBannerAd();
    }
}

void GameADManager::ShowBannerAd() {
    if (!IncludeAD() || _bannerCloseCount > kMaxBannerCloses) {
        return;
    }
    Scheduler& scheduler = Scheduler::Instance();
    const platform::Callback show(this, &GameADManager::ShowBanner);
    // The wait grows by 60 s a close and is measured from the last one: after one close at 100 s,
    // a call at 130 s finds 30 s gone and sets the timer for the other 30.
    const float backOff = static_cast<float>(_bannerCloseCount) * kBannerCloseBackOff;
    const float since = Now() - closeAdTime;
    if (since >= backOff) {
        scheduler.RemoveTimer(show);
        ShowBanner();  // marks the banner as up
        return;
    }
    // Still in the back-off after a close: the delayed show opens it. One is
    // made when a screen change cancelled it, so the banner always returns.
    const auto& timers = scheduler.TimeEntries();
    const bool pending = std::any_of(timers.begin(), timers.end(),
                                     [&](const TimeScheduler& t) { return t.Callback == show; });
    if (!pending) {
        scheduler.AddTimer(backOff - since, false, show);
    }
}

void GameADManager::ShowBanner() {
    InlandSdkTools* sdk = Sdk();
    if (sdk == nullptr || !IncludeAD() || bannerstate) {
        return;
    }
    // Zero marks a later close as the player's own; HideBannerAd writes 1 for a close made by the
    // program. ADClose reads the mark to decide whether to count.
    if (PlayerData* data = Data()) {
        data->Store().SetInt(PrefKeys::kAutoCloseBanner, 0);
    }
    sdk->ShowBannerAd();
    // The banner is up: a close of it counts, and it is not opened twice.
    bannerstate = true;
    Scheduler::Instance().AddTimer(kBannerOnSeconds, false,
                                   platform::Callback(this, &GameADManager::HideBanner));
}

void GameADManager::HideBanner() {
    // Cleared before the host is called, so ADClose ignores a close reported for this timed hide.
    bannerstate = false;
    if (InlandSdkTools* sdk = Sdk()) {
        sdk->HideBannerAd();
    }
    Scheduler::Instance().AddTimer(kBannerOffSeconds, false,
                                   platform::Callback(this, &GameADManager::ShowBanner));
}

// Takes the banner down and ends the cycle. The mark is written before the host call, so a close
// reported during that call is not counted, and the timers are removed after it, which also drops
// a reopening that ADClose may have set meanwhile.
void GameADManager::HideBannerAd() {
    if (PlayerData* data = Data()) {
        data->Store().SetInt(PrefKeys::kAutoCloseBanner, 1);
    }
    if (InlandSdkTools* sdk = Sdk()) {
        sdk->HideBannerAd();
    }
    Scheduler& scheduler = Scheduler::Instance();
    scheduler.RemoveTimer(platform::Callback(this, &GameADManager::ShowBanner));
    scheduler.RemoveTimer(platform::Callback(this, &GameADManager::HideBanner));
    bannerstate = false;
}

void GameADManager::ADClose(const std::string& msg) {
    const std::size_t comma = msg.find(',');
    if (comma == std::string::npos || msg.find(',', comma + 1) != std::string::npos) {
        return;  // not two fields
    }
    PlayerData* data = Data();
    // Without player data the close counts as the player's.
    const int autoClosed =
        data != nullptr ? data->Store().GetInt(PrefKeys::kAutoCloseBanner, 0) : 0;
    if (!bannerstate) {
        return;
    }
    const bool byPlayer = autoClosed != 1;
    if (msg.substr(0, comma).find("BANNER") != std::string::npos && byPlayer) {
        ++_bannerCloseCount;
    }
    Scheduler& scheduler = Scheduler::Instance();
    // The hide timer of the closed banner must go, or it could cut short the one that opens next.
    scheduler.RemoveTimer(platform::Callback(this, &GameADManager::ShowBanner));
    scheduler.RemoveTimer(platform::Callback(this, &GameADManager::HideBanner));
    // The banner is down now; the delayed show opens it again.
    bannerstate = false;
    // The first and second close lead to waits of 60 s and 120 s; the third makes the count 3 and
    // ends here.
    if (_bannerCloseCount > kMaxBannerCloses) {
        return;  // no more banners until the next start
    }
    scheduler.AddTimer(static_cast<float>(_bannerCloseCount) * kBannerCloseBackOff, false,
                       platform::Callback(this, &GameADManager::ShowBanner));
    if (byPlayer) {
        // Lets ShowBannerAd work out the rest of the wait if a screen change cancels the timer set
        // above.
        closeAdTime = Now();
    }
}

void GameADManager::ShowInterstitial(std::string_view type) {
    InlandSdkTools* sdk = Sdk();
    if (sdk != nullptr && IncludeAD() && NoAdsFive()) {
        sdk->ShowInterstitial(type);
    }
}

void GameADManager::ShowInterstitialVideoAd(std::string_view type) {
    InlandSdkTools* sdk = Sdk();
    PlayerData* data = Data();
    if (sdk == nullptr || data == nullptr || !IncludeAD()) {
        return;
    }
    // A success video needs ten levels and at least 46 in use time on the current level, a failure
    // video five levels. Another type meets just the time gap below.
    if (type == Name(InterstitialVideoAdType::successVideo)) {
        const auto level = static_cast<std::int32_t>(data->GetCurLevel());
        if (!NoAdsTen() || data->GetLevelUseTime(level) < kSuccessVideoMinUseTime) {
            return;
        }
    } else if (type == Name(InterstitialVideoAdType::failedVideo)) {
        if (!NoAdsFive()) {
            return;
        }
    }
    const float now = Now();
    // Both kinds share one stored time, so either holds back the other. The gap must be exceeded:
    // exactly 60 s is still too soon.
    if (!(now - data->GetInterstitialVideoAdTime() > kInterstitialVideoGap)) {
        return;
    }
    platform::Log::Info("ShowInterstitialVideoAd");
    sdk->ShowInterstitialVideoAd(type);
    data->SetInterstitialVideoAdTime(now);
}

void GameADManager::NoteTouch() {
    currentTime = Now();
}

void GameADManager::CountDown() {
    if (nextCountDown_ < 0.0) {
        return;
    }
    const double now = RealNow();
    // Runs one step for each whole second passed, so slow frames lose none: with the next step due
    // at 10.0 and the time at 12.5, it steps for 10, 11 and 12 and leaves 13 due.
    for (int i = 0; i < kMaxCountDownCatchUp && now >= nextCountDown_; ++i) {
        nextCountDown_ += 1.0;
        PlayerData* data = Data();
        if (data != nullptr && data->GetCoinAdNeedTime() > 0) {
            data->UpdateNeedTime();
            eventAwardADCountDown.Raise();
        }
    }
    // Still behind after the capped catch-up: the remaining seconds are dropped and counting
    // resumes at the next whole second.
    if (now >= nextCountDown_) {
        nextCountDown_ = std::floor(now) + 1.0;
    }
}

void GameADManager::OnDestroy() {
    Scheduler& scheduler = Scheduler::Instance();
    // The timers call back into this object, so they must not outlive it.
    scheduler.RemoveTimer(platform::Callback(this, &GameADManager::ShowBanner));
    scheduler.RemoveTimer(platform::Callback(this, &GameADManager::HideBanner));
    if (unsubscribe_) {
        // Moved out and cleared before the call, so it can't run a second time.
        std::function<void()> unsubscribe = std::move(unsubscribe_);
        unsubscribe_ = {};
        unsubscribe();
    }
}

void GameADManager::Update() {
    CountDown();
    // The idle clock is not reset here, so time without a touch on these screens still counts once
    // they are left.
    if (Showing("GameUI") || Showing("GameOverUI")) {
        return;
    }
    const float now = Now();
    if (now - currentTime > kIdleSeconds) {
        ShowInterstitial(Name(InterstitialAdType::noaction));
        // Restarted even if ShowInterstitial's gates refused the ad, so the next try comes after
        // another 45 s and not on the next frame.
        currentTime = now;
    }
}

}  // namespace qipan
