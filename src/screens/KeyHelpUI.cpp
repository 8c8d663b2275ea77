/*
 * Connects the help panel's close button to closing the screen by name, once the base class has
 * bound the button.
 */
#include "screens/KeyHelpUI.h"

#include "screens/UIManager.h"

namespace qipan {

void KeyHelpUI::OnInitialize(platform::Object* uiRoot) {
    KeyHelpUIBase::OnInitialize(uiRoot);
    if (platform::Button* close = Btn_Close.Get()) {
        close->OnClick().AddListener([this] { BtnEvnt_Close(); });
    }
}

void KeyHelpUI::BtnEvnt_Close() {
    UIManager::Instance().CloseGameUI(NAME);
}

}  // namespace qipan
