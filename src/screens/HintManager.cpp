/*
 * Opens the hint or message box screen when it is not yet showing and then posts the content as a
 * notification, which the screen picks up in its NotificationHandle. The opening must come before
 * the posting.
 */
#include "screens/HintManager.h"

#include "app/frame/MessageCenter.h"
#include "app/frame/MessageID.h"
#include "screens/UIManager.h"

namespace qipan {

// These numbers are string table rows; the message box looks them up when it is shown, so the
// texts follow the language of that moment.
HintManager::HintManager() {
    ResetGameInfo.Title = 28;
    ResetGameInfo.Info = 29;
    ResetGameInfo.SureTxt = 19;
    ResetGameInfo.CancelTxt = 20;
    ResetGameInfo.Type = MessageBoxType::YesAndNo;
}

void HintManager::ShowHint(const std::string& info) {
    UIManager& screens = UIManager::Instance();
    if (!screens.IsTheUIShowing("HintUI")) {
        screens.ShowGameUI("HintUI");
    }
    MessageCenter::Instance().SendNotification(MessageID::UI_GAME_SHOW_HINT, {info});
}

// Opens no screen, unlike ShowHint: when HintUI is not showing there is nothing to clear.
void HintManager::ClearHints() {
    MessageCenter::Instance().SendNotification(MessageID::UI_GAME_CLEAR_HINTS, {});
}

void HintManager::ShowMessageBox(const MessageInfo& info) {
    UIManager& screens = UIManager::Instance();
    if (!screens.IsTheUIShowing("HintMessageBoxUI")) {
        screens.ShowGameUI("HintMessageBoxUI");
    }
    MessageCenter::Instance().SendNotification(MessageID::UI_GAME_SHOW_MESSAGEBOX, {info});
}

// Packs the arguments into a MessageInfo for the other overload. A Yes box runs sureAction and
// shows sureTxt on its single button.
void HintManager::ShowMessageBox(MessageBoxType type, std::uint32_t title, std::uint32_t info,
                                 std::function<void()> sureAction,
                                 std::function<void()> cancelAction, std::uint32_t sureTxt,
                                 std::uint32_t cancelTxt) {
    MessageInfo message;
    message.Type = type;
    message.Title = title;
    message.Info = info;
    message.SureAction = std::move(sureAction);
    message.CancelAction = std::move(cancelAction);
    message.SureTxt = sureTxt;
    message.CancelTxt = cancelTxt;
    ShowMessageBox(message);
}

void HintManager::ResetTheGame(std::function<void()> callBack) {
    // Only the confirm action changes per call; the rest of the shared ResetGameInfo is reused.
    // The callback stays stored there until the next call replaces it.
    ResetGameInfo.SureAction = std::move(callBack);
    ShowMessageBox(ResetGameInfo);
}

}  // namespace qipan
