/*
 * Wires the two buttons of the rating screen and pays the reward. The host's callback and the
 * UI_MARKCALLBACK message both end in MarkerCallBack, whose stored flag makes whichever comes
 * second do nothing.
 */
#include "screens/RateUI.h"

#include "app/frame/MessageCenter.h"
#include "app/frame/MessageID.h"
#include "data/PlayerData.h"
#include "data/PrefKeys.h"
#include "host/InlandSdkTools.h"
#include "screens/HintManager.h"
#include "screens/ScreenNav.h"
#include "screens/UIManager.h"
#include "widgets/ButtonListen.h"

namespace qipan {

namespace {

constexpr std::uint32_t kThanksText = 25;

}  // namespace

void RateUI::OnInitialize(platform::Object* uiRoot) {
    RateUIBase::OnInitialize(uiRoot);
    BindingBtnEvent();
}

void RateUI::BindingBtnEvent() {
    ListenClick(Btn_Cancel, [this] { BtnEvnt_Cancel(); });
    ListenClick(Btn_GoMarket, [this] { BtnEvnt_GoMarket(); });
}

std::optional<std::vector<std::uint32_t>> RateUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::UI_MARKCALLBACK};
}

void RateUI::NotificationHandle(std::uint32_t msgID, const MessageContent&) {
    if (msgID == MessageID::UI_MARKCALLBACK) {
        MarkerCallBack();
    }
}

void RateUI::BtnEvnt_Cancel() {
    UIManager::Instance().CloseGameUI(NAME);
}

void RateUI::BtnEvnt_GoMarket() {
    if (InlandSdkTools* host = InlandSdkTools::Instance()) {
        // The callback captures nothing and calls a static method, so it does not touch a screen
        // that may be gone by then.
        host->GotoMarket([] { MarkerCallBack(); });
    }
}

void RateUI::MarkerCallBack() {
    PlayerData* data = PlayerData::Instance();
    // Without player data the flag cannot be kept, so nothing is granted.
    if (data == nullptr || data->Store().GetInt(PrefKeys::kMarkerCallBack, 0) == 1) {
        return;
    }
    // Stored before the reward and the messages, so a repeated call from any of them stops at the
    // test above.
    data->Store().SetInt(PrefKeys::kMarkerCallBack, 1);
    data->AddFreeBackTimes(kRewardBackTimes);
    HintManager::Instance().ShowHint(ScreenNav::Text(kThanksText));
    UIManager::Instance().CloseGameUI(NAME);
    MessageCenter::Instance().SendNotification(MessageID::UI_MARKCALLBACKLATER, {});
}

}  // namespace qipan
