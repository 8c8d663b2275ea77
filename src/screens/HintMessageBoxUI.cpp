/*
 * Fills the message box from each MessageInfo it is notified of and runs the matching action when
 * a button is pressed. SetInfo switches between the one-button and two-button layouts, writes the
 * texts and stores the actions, and the button handlers pass the stored action to Finish, which
 * runs it and closes the screen.
 */
#include "screens/HintMessageBoxUI.h"

#include "app/frame/MessageID.h"
#include "platform/ui/WeakControls.h"
#include "screens/ScreenNav.h"
#include "screens/UIManager.h"

namespace qipan {

void HintMessageBoxUI::OnInitialize(platform::Object* uiRoot) {
    // The base binds the controls, so it must run before the listeners are attached; before that
    // the references are empty.
    HintMessageBoxUIBase::OnInitialize(uiRoot);
    if (platform::Button* sure = Btn_Sure.Get()) {
        sure->OnClick().AddListener([this] { BtnEvnt_Sure(); });
    }
    if (platform::Button* cancel = Btn_Cancel.Get()) {
        cancel->OnClick().AddListener([this] { BtnEvnt_Cancel(); });
    }
    if (platform::Button* yes = Btn_Yes.Get()) {
        yes->OnClick().AddListener([this] { BtnEvnt_Yes(); });
    }
}

std::optional<std::vector<std::uint32_t>> HintMessageBoxUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::UI_GAME_SHOW_MESSAGEBOX};
}

void HintMessageBoxUI::NotificationHandle(std::uint32_t msgID, const MessageContent& content) {
    if (msgID != MessageID::UI_GAME_SHOW_MESSAGEBOX) {
        return;
    }
    // A notification without a MessageInfo in first place leaves the box as it is.
    if (const MessageInfo* info = ContentAt<MessageInfo>(content, 0)) {
        SetInfo(*info);
    }
}

void HintMessageBoxUI::SetInfo(const MessageInfo& info) {
    // Every type other than Yes gets the two-button layout, and each control belongs to just one
    // of the two.
    const bool one = info.Type == MessageBoxType::Yes;
    Show(Btn_Sure.Get(), !one);
    Show(Btn_Cancel.Get(), !one);
    Show(Image_hit.Get(), !one);
    Show(Txt_Info.Get(), !one);
    Show(Btn_Yes.Get(), one);
    Show(Txt_MidInfo.Get(), one);
    // The single button has no text field of its own in MessageInfo: SureTxt labels both Yes and
    // Sure.
    SetText(Txt_Yes_YesTxt, ScreenNav::Text(info.SureTxt));
    SetText(Txt_Sure_SureTxt, ScreenNav::Text(info.SureTxt));
    SetText(Txt_Cancel_CancelTxt, ScreenNav::Text(info.CancelTxt));
    SetText(Txt_Info, ScreenNav::Text(info.Info));
    SetText(Txt_Title, ScreenNav::Text(info.Title));
    // Copies the text just written to Txt_Info, so it must follow that line; both controls must
    // exist.
    if (platform::Text* info2 = Txt_MidInfo.Get(); info2 != nullptr && Txt_Info.Get() != nullptr) {
        info2->SetText(Txt_Info.Get()->GetText());
    }
    YesAction = info.SureAction;
    SureAction = info.SureAction;
    CancelAction = info.CancelAction;
}

void HintMessageBoxUI::Finish(const std::function<void()>& action) {
    // A copy: the action may show another box, which replaces the actions.
    const std::function<void()> run = action;
    // An empty action is allowed: the button then only closes the box.
    if (run) {
        run();
    }
    UIManager::Instance().CloseGameUI(NAME);
}

void HintMessageBoxUI::BtnEvnt_Sure() {
    Finish(SureAction);
}

void HintMessageBoxUI::BtnEvnt_Cancel() {
    Finish(CancelAction);
}

void HintMessageBoxUI::BtnEvnt_Yes() {
    Finish(YesAction);
}

}  // namespace qipan
