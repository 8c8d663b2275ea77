// RateUI: asks the player to rate the game in the store. GoMarket opens the
// store page through the host; when the host reports back, MarkerCallBack
// grants the first rating's reward: 20 free take-backs of the current game,
// once per installation ("MarkerCallBack" stays 1), with a hint, and sends
// UI_MARKCALLBACKLATER so the menus hide their rating button. The reward
// does not need this screen: it works the same when the screen was closed
// or destroyed while the store page was open. UI_MARKCALLBACK runs it too.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "screens/RateUIBase.h"

namespace qipan {

class RateUI : public RateUIBase {
public:
    static constexpr const char* NAME = "RateUI";
    static constexpr std::int32_t kRewardBackTimes = 20;

    void OnInitialize(platform::Object* uiRoot) override;
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override;

    void BtnEvnt_Cancel();
    void BtnEvnt_GoMarket();
    static void MarkerCallBack();

private:
    void BindingBtnEvent();
};

}  // namespace qipan
