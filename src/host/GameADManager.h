// GameADManager: when banners, interstitials and rewarded videos appear. It
// applies the ad timers (banner 25 s on and 5 s off, 60 s more after each
// banner the player closed, none after the third close), the idle
// interstitial after 45 s without a touch, the 60 s between interstitial
// videos and the level-count gates, and passes rewarded-video results to
// their receivers (the game screen).
//
// Time is game time in seconds (the scheduler's clock), except the reward
// count-down, which counts real seconds. The screens it asks about come
// from a source the top sets (SetScreenShowing). Without a host (the desktop
// program) rewarded videos succeed at once and every other ad is off.
// A component singleton on the application root. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/frame/MonoSingleton.h"
#include "host/AdTypes.h"
#include "host/HostEvent.h"

namespace qipan {

class GameADManager : public MonoSingleton<GameADManager> {
public:
    using ScreenShowing = std::function<bool(std::string_view screenName)>;

    static constexpr float kBannerOnSeconds = 25.0F;
    static constexpr float kBannerOffSeconds = 5.0F;
    static constexpr float kBannerCloseBackOff = 60.0F;
    static constexpr int kMaxBannerCloses = 2;
    static constexpr float kIdleSeconds = 45.0F;
    static constexpr float kInterstitialVideoGap = 60.0F;
    static constexpr int kSuccessVideoMinUseTime = 46;

    GameADManager() = default;
    GameADManager(const GameADManager&) = delete;
    GameADManager& operator=(const GameADManager&) = delete;

    // --- wiring ---
    void SetScreenShowing(ScreenShowing showing) { showing_ = std::move(showing); }
    // Run when the manager is destroyed: ends a subscription made for it.
    void KeepSubscription(std::function<void()> unsubscribe) {
        unsubscribe_ = std::move(unsubscribe);
    }
    // Whether the device is online (default: yes).
    void SetNetworkSource(std::function<bool()> online) { online_ = std::move(online); }

    // --- host answers and gates ---
    bool IncludeAD();
    bool IncentiveAd();
    bool HasAwardVideoAD(std::string_view type);
    bool NoAdsFive();
    bool NoAdsTen();

    void Initialize();
    void IniAds();

    // --- rewarded videos ---
    void PlayAwardVideo(std::string_view type);
    void ShowAwardVideoCallBack(const std::string& msg);
    void ShowAwardVideoFailedCallBack(const std::string& msg);
    // Receivers of rewarded-video results (the kind's name).
    HostEvent<const std::string&> eventAwardVideoCallBack;
    HostEvent<> eventAwardVideoClose;
    HostEvent<> eventUpdateAdState;
    HostEvent<> eventAwardADCountDown;

    // --- banner ---
    void UpdateBannerState();
    void ShowBannerAd();
    void ShowBanner();
    void HideBanner();
    void HideBannerAd();
    void ADClose(const std::string& msg);

    // --- interstitials ---
    void ShowInterstitial(std::string_view type);
    void ShowInterstitialVideoAd(std::string_view type);
    // A touch anywhere on the screen: the idle clock starts again.
    void NoteTouch();

    bool isopenad() const { return _isopenad; }
    void isopenad(bool value);
    bool bannerstate = false;
    bool getaward = false;
    int BannerCloseCount() const { return _bannerCloseCount; }
    float closeAdTime = 0.0F;
    float currentTime = 0.0F;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    float Now() const;
    double RealNow() const;
    bool Showing(std::string_view screenName) const;
    void AwardVideoResult(const std::string& msg);
    // After a rewarded video on the desktop: the close of the video.
    void AwardVideoClosed(const std::string& msg);
    void CountDown();

    bool _isopenad = false;
    int _bannerCloseCount = 0;
    ScreenShowing showing_;
    std::function<void()> unsubscribe_;
    std::function<bool()> online_;
    double nextCountDown_ = -1.0;
};

}  // namespace qipan
