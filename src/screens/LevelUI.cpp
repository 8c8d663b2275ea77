/*
 * Binds the back button at Grid/Close and, on a tap, leaves this screen for the menu named by
 * ScreenNav::GameMenu().
 */
#include "screens/LevelUI.h"

#include "screens/ScreenNav.h"
#include "widgets/ButtonListen.h"
#include "widgets/UIButton.h"

namespace qipan {

void LevelUI::OnInitialize(platform::Object* uiRoot) {
    Btn_Close = platform::WeakRef<platform::Button>(UIButton::Bind(uiRoot, "Grid/Close"));
    ListenClick(Btn_Close, [this] { BtnEvnt_Close(); });
}

void LevelUI::BtnEvnt_Close() {
    ScreenNav::Go(ScreenNav::GameMenu(), NAME);
}

}  // namespace qipan
