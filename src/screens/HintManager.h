// HintManager: the entry point of the floating hints and the message boxes.
// It makes sure the right screen ("HintUI", "HintMessageBoxUI") is showing,
// so that it is registered, and then delivers the content through the
// message center (UI_GAME_SHOW_HINT, UI_GAME_SHOW_MESSAGEBOX). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/frame/Singleton.h"
#include "screens/MessageInfo.h"

namespace qipan {

class HintManager : public Singleton<HintManager> {
public:
    HintManager();

    // Text, or text "#" picture name "#" second text.
    void ShowHint(const std::string& info);
    // Takes the floating hints off the screen (a screen's hints do not
    // outlive it).
    void ClearHints();
    void ShowMessageBox(const MessageInfo& info);
    void ShowMessageBox(MessageBoxType type, std::uint32_t title, std::uint32_t info,
                        std::function<void()> sureAction, std::function<void()> cancelAction,
                        std::uint32_t sureTxt, std::uint32_t cancelTxt);
    void ResetTheGame(std::function<void()> callBack);

    void Initialize() {}
    void ShowFlyGold() {}
    void ShowFlyItem() {}

    MessageInfo ResetGameInfo;
};

}  // namespace qipan
