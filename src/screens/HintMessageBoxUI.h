// HintMessageBoxUI: the message box. Listens to UI_GAME_SHOW_MESSAGEBOX
// [MessageInfo] while showing: lays out one button (Yes) or two (Sure and
// Cancel; also for None), sets the texts from the string table and keeps
// the actions; a new box replaces the one on screen. Each button runs its
// action first and then closes the box.
#pragma once

#include <functional>

#include "screens/HintMessageBoxUIBase.h"
#include "screens/MessageInfo.h"

namespace qipan {

class HintMessageBoxUI : public HintMessageBoxUIBase {
public:
    static constexpr const char* NAME = "HintMessageBoxUI";

    void OnInitialize(platform::Object* uiRoot) override;
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override;

    void SetInfo(const MessageInfo& info);
    void BtnEvnt_Sure();
    void BtnEvnt_Cancel();
    void BtnEvnt_Yes();

private:
    void Finish(const std::function<void()>& action);

    std::function<void()> SureAction;
    std::function<void()> CancelAction;
    std::function<void()> YesAction;
};

}  // namespace qipan
