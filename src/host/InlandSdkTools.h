// InlandSdkTools: every call the game makes to the phone's host application,
// one method each, and the host's callbacks (OnHostMessage, as the host
// calls the object named "InlandSdk"). Level events carry the level text
// "{0}_level_{1}_{2}" (game name, chapter, second number); analytics events
// go to the host's "CustomEvent" and to the information log as "打点信息："
// followed by the event. "First time on this device" events are remembered
// as preference keys set to 1.
//
// Without a host (the desktop program) every call is a no-op whose answer is
// neutral: false, 0 or empty. A component singleton; made under the root as
// "InlandSdk" when none exists. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/frame/GameModel.h"
#include "app/frame/MonoSingleton.h"
#include "host/HostActivity.h"

namespace qipan {

class InlandSdkTools : public MonoSingleton<InlandSdkTools> {
public:
    static constexpr const char* kObjectName = "InlandSdk";

    InlandSdkTools() = default;
    InlandSdkTools(const InlandSdkTools&) = delete;
    InlandSdkTools& operator=(const InlandSdkTools&) = delete;

    void Init() override;

    // The host's current activity; none on the desktop.
    void SetActivity(std::shared_ptr<HostActivity> activity) { activity_ = std::move(activity); }
    bool HasHost() const { return static_cast<bool>(activity_); }

    // --- levels and analytics ---
    void LevelStart(std::uint32_t bigID, std::uint32_t smallID);
    void LevelFail(std::uint32_t bigID, std::uint32_t smallID);
    void LevelFinish(std::uint32_t bigID, std::uint32_t smallID);
    void GameModeStart(GameModel gameModel, std::uint32_t aiLv);
    void CustomEvent(const std::string& eventid);
    // "{0}_level_{1}_{2}" for the current game.
    static std::string LevelText(std::uint32_t bigID, std::uint32_t smallID);

    // --- store page, sharing, service ---
    void GotoMarket(std::function<void()> successCallback);
    void Share(const std::string& appname);
    // The reaction of the screen that shared to a finished share; kept until
    // the next share replaces it (the host reports no finished share).
    void SetShareCallBack(std::function<void()> callback) { ShareCallBack = std::move(callback); }
    std::function<void()> ShareCallBack;
    bool CopyContent(const std::string& text);
    bool skipQQChat(const std::string& number);
    std::string GetChannelName();
    void LeisureGameSubject();
    bool ShowState(const std::string& key);
    void ShowPrivacyPolicy();

    // --- advertisements ---
    bool IncludeAD();
    int HasAwardVideoAD(std::string_view type);
    void ShowBannerAd();
    void HideBannerAd();
    bool ShowAwardVideo(std::string_view type);
    void ShowInterstitial(std::string_view type);
    void ShowInterstitialVideoAd(std::string_view type);
    bool HasNative(std::string_view type);
    void ShowNativeAd(std::string_view type, int x, int y, int width, int height);
    void HideNativeAd();
    void SetNativeAdSize(int width, int height);

    // --- the host's callbacks ---
    // A callback by method name with its one text argument; unknown names are
    // logged and ignored.
    void OnHostMessage(std::string_view method, const std::string& msg);
    void ShowAwardVideoCallBack(const std::string& msg);
    void ShowAwardVideoFailedCallBack(const std::string& msg);
    void GotoMarketCallBack(const std::string& text);
    void ADClose(const std::string& msg);

    bool IsGotoMarket = false;
    std::function<void()> RateSuccessCallback;

private:
    HostValue Call(std::string_view method, const std::vector<HostValue>& args = {});
    bool CallBool(std::string_view method, const std::vector<HostValue>& args = {});
    // Sends `eventid` once per device: false when it was sent before.
    bool SendOnce(const std::string& eventid);

    std::shared_ptr<HostActivity> activity_;
};

}  // namespace qipan
