/*
 * Turns each game request into a named call on the host activity and takes the host's answers and
 * later messages back in. Outgoing methods pack their arguments as HostValue and go through Call,
 * directly or by way of CallBool, so the case of no activity is handled in one place. Level and
 * mode reports build their texts from the game PlayerData currently names, and SendOnce uses
 * PlayerData's store to let an event through a single time. Messages from the host enter at
 * OnHostMessage, which hands advertisement results to GameADManager and settles the store page
 * request here. That request spans two calls: GotoMarket leaves a flag and a callback, and
 * GotoMarketCallBack consumes both.
 */
#include "host/InlandSdkTools.h"

#include <fmt/format.h>

#include "data/PlayerData.h"
#include "data/PrefKeys.h"
#include "host/AnalyticsService.h"
#include "host/GameADManager.h"
#include "platform/core/Object.h"
#include "platform/log/Logger.h"

namespace qipan {

namespace {

GameType CurrentGame() {
    const PlayerData* data = PlayerData::Instance();
    // Without player data the game is GameType::Null, so the texts below are still built, with
    // whatever name PrefKeys gives that type.
    return data != nullptr ? data->CurrentGameType() : GameType::Null;
}

std::string_view CurrentGameName() {
    return PrefKeys::GameName(CurrentGame());
}

}  // namespace

void InlandSdkTools::Init() {
    // Made by Instance() under its type name; the host calls back by this one.
    if (GetObject().Name() != kObjectName) {
        GetObject().SetName(kObjectName);
    }
    // The reporter captures nothing and looks the instance up at each report, so it never holds a
    // pointer to a destroyed component; with no instance the report is dropped.
    AnalyticsService::SetModeStartReporter([](GameModel model, std::uint32_t aiLv) {
        if (InlandSdkTools* sdk = InlandSdkTools::Instance()) {
            sdk->GameModeStart(model, aiLv);
        }
    });
}

HostValue InlandSdkTools::Call(std::string_view method, const std::vector<HostValue>& args) {
    if (!activity_) {
        // An empty HostValue holds monostate, which matches none of the types the callers ask for,
        // so each of them falls back to its neutral answer.
        return {};
    }
    return activity_->Call(method, args);
}

bool InlandSdkTools::CallBool(std::string_view method, const std::vector<HostValue>& args) {
    const HostValue answer = Call(method, args);
    // get_if gives null instead of throwing when the answer has another type, so only a real bool
    // true counts: an int 1 reads as false.
    const bool* value = std::get_if<bool>(&answer);
    return value != nullptr && *value;
}

std::string InlandSdkTools::LevelText(std::uint32_t bigID, std::uint32_t smallID) {
    // For chapter 3 and second number 12 the text is the game name followed by "_level_3_12"; the
    // numbers are not padded.
    return fmt::format("{0}_level_{1}_{2}", CurrentGameName(), bigID, smallID);
}

void InlandSdkTools::LevelStart(std::uint32_t bigID, std::uint32_t smallID) {
    const std::string level = LevelText(bigID, smallID);
    // The literals are wrapped in std::string because HostValue also has a bool alternative, which
    // a bare char pointer can convert to under older variant rules.
    Call("startLevel", {level, std::string("Level")});
    Call("CustomEventMap", {std::string("Level"), std::string("LevelStart"), level});
}

void InlandSdkTools::LevelFail(std::uint32_t bigID, std::uint32_t smallID) {
    Call("failLevel", {LevelText(bigID, smallID)});
    CustomEvent(fmt::format("{0}_levelfail_{1}_{2}", CurrentGameName(), bigID, smallID));
}

void InlandSdkTools::LevelFinish(std::uint32_t bigID, std::uint32_t smallID) {
    Call("finishLevel", {LevelText(bigID, smallID)});
    CustomEvent(fmt::format("{0}_levelfinash_{1}_{2}", CurrentGameName(), bigID, smallID));
    // Follows the event above, which goes out at every finish; this one passes only the first time
    // for the same game, chapter and number.
    SendOnce(PrefKeys::LevelFinashMember(CurrentGame(), bigID, smallID));
}

void InlandSdkTools::GameModeStart(GameModel gameModel, std::uint32_t aiLv) {
    const std::string_view game = CurrentGameName();
    switch (gameModel) {
        case GameModel::Double:
            // The two-player event carries no AI level, so aiLv plays no part here, while the AI
            // case puts it in both the key and the event.
            SendOnce(PrefKeys::DoubleMember(CurrentGame()));
            CustomEvent(fmt::format("{0}_double", game));
            break;
        case GameModel::AI:
            SendOnce(PrefKeys::ModelAIMember(CurrentGame(), aiLv));
            CustomEvent(fmt::format("{0}_modelAI_{1}", game, aiLv));
            break;
        // These modes send nothing from here; levels report through LevelStart, LevelFail and
        // LevelFinish.
        case GameModel::Level:
        case GameModel::Network:
            break;
    }
}

// The event's text is also its preference key, so changing how a key is spelled makes the event
// count as unsent. Without player data nothing is sent, since it could not be remembered.
bool InlandSdkTools::SendOnce(const std::string& eventid) {
    PlayerData* data = PlayerData::Instance();
    if (data == nullptr) {
        return false;
    }
    platform::PreferencesStore& store = data->Store();
    if (store.GetInt(eventid, 0) == 1) {
        return false;
    }
    // Sent before it is marked: if the call throws, the key stays unset and the event can go out
    // another time.
    CustomEvent(eventid);
    store.SetInt(eventid, 1);
    return true;
}

void InlandSdkTools::CustomEvent(const std::string& eventid) {
    Call("CustomEvent", {eventid});
    platform::Log::Info("打点信息：" + eventid);
}

void InlandSdkTools::GotoMarket(std::function<void()> successCallback) {
    // Callback and flag are set before the call, so a host that reports back from inside it
    // already finds them. A second request replaces a callback still waiting.
    RateSuccessCallback = std::move(successCallback);
    IsGotoMarket = true;
    Call("gotoMarket");
}

void InlandSdkTools::GotoMarketCallBack(const std::string&) {
    // A report nobody asked for, or a second one for the same request, ends here, so the callback
    // runs at most once per request.
    if (!IsGotoMarket) {
        return;
    }
    IsGotoMarket = false;
    // Forgotten before it runs: a callback that asks for the store again
    // keeps its new one.
    std::function<void()> callback = std::move(RateSuccessCallback);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    RateSuccessCallback = {};
    if (callback) {
        callback();
    }
}

void InlandSdkTools::Share(const std::string& appname) {
    Call("share", {appname});
}

bool InlandSdkTools::CopyContent(const std::string& text) {
    return CallBool("copyContent", {text});
}

bool InlandSdkTools::skipQQChat(const std::string& number) {
    return CallBool("skipQQChat", {number});
}

std::string InlandSdkTools::GetChannelName() {
    const HostValue answer = Call("GetChannelName");
    const std::string* name = std::get_if<std::string>(&answer);
    return name != nullptr ? *name : std::string();
}

void InlandSdkTools::LeisureGameSubject() {
    Call("LeisureGameSubject");
}

bool InlandSdkTools::ShowState(const std::string& key) {
    return CallBool("showState", {key});
}

void InlandSdkTools::ShowPrivacyPolicy() {
    Call("showPrivacyPolicy");
}

bool InlandSdkTools::IncludeAD() {
    return CallBool("includeAD");
}

int InlandSdkTools::HasAwardVideoAD(std::string_view type) {
    // HostValue has no string_view alternative, so the type is copied into a string the argument
    // list owns.
    const HostValue answer = Call("hasAwardVideoAD", {std::string(type)});
    // Only an int is accepted; a bool answer, even true, gives 0.
    const int* value = std::get_if<int>(&answer);
    return value != nullptr ? *value : 0;
}

void InlandSdkTools::ShowBannerAd() {
    // The banner always stands at the bottom.
    Call("openBannerADBottom");
}

void InlandSdkTools::HideBannerAd() {
    Call("closeBannerAD");
}

bool InlandSdkTools::ShowAwardVideo(std::string_view type) {
    return CallBool("openAwardVideoAD", {std::string(type)});
}

void InlandSdkTools::ShowInterstitial(std::string_view type) {
    Call("openInterstitialAD", {std::string(type)});
}

void InlandSdkTools::ShowInterstitialVideoAd(std::string_view type) {
    Call("showInterstitialVideoAd", {std::string(type)});
}

bool InlandSdkTools::HasNative(std::string_view type) {
    return CallBool("hasNative", {std::string(type)});
}

void InlandSdkTools::ShowNativeAd(std::string_view type, int x, int y, int width, int height) {
    Call("showNativeAd", {std::string(type), x, y, width, height});
}

void InlandSdkTools::HideNativeAd() {
    Call("hideNativeAd");
}

void InlandSdkTools::SetNativeAdSize(int width, int height) {
    Call("setNativeAdSize", {width, height});
}

void InlandSdkTools::OnHostMessage(std::string_view method, const std::string& msg) {
    // Names are compared exactly, case included, so they must stay as the host spells them.
    if (method == "ShowAwardVideoCallBack") {
        ShowAwardVideoCallBack(msg);
    } else if (method == "ShowAwardVideoFailedCallBack") {
        ShowAwardVideoFailedCallBack(msg);
    } else if (method == "GotoMarketCallBack") {
        GotoMarketCallBack(msg);
    } else if (method == "ADClose") {
        ADClose(msg);
    } else {
        platform::Log::Warning(fmt::format("The host called an unknown method \"{}\"", method));
    }
}

void InlandSdkTools::ShowAwardVideoCallBack(const std::string& msg) {
    // With no advertisement manager the host's message is dropped, not kept for later; the two
    // methods below do the same.
    if (GameADManager* ads = GameADManager::Instance()) {
        ads->ShowAwardVideoCallBack(msg);
    }
}

void InlandSdkTools::ShowAwardVideoFailedCallBack(const std::string& msg) {
    if (GameADManager* ads = GameADManager::Instance()) {
        ads->ShowAwardVideoFailedCallBack(msg);
    }
}

void InlandSdkTools::ADClose(const std::string& msg) {
    if (GameADManager* ads = GameADManager::Instance()) {
        ads->ADClose(msg);
    }
}

}  // namespace qipan
