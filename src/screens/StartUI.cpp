/*
 * Lets the player pick a game and switches the application over to it. Both game buttons, and the
 * automatic choice at initialization, end in ChooseGame.
 */
#include "screens/StartUI.h"

#include "Config/ConfigManager.h"
#include "app/frame/MessageCenter.h"
#include "app/frame/MessageID.h"
#include "engines/AIInterface.h"
#include "game/GameLogic.h"
#include "platform/core/Callback.h"
#include "screens/ScreenNav.h"
#include "screens/UIManager.h"

namespace qipan {

void StartUI::OnInitialize(platform::Object* uiRoot) {
    StartUIBase::OnInitialize(uiRoot);
    BindingBtnEvent();
    // This comes after the binding, since the choice already closes this screen again.
    if (!UIManager::Instance().ChooseGame()) {
        BtnEvnt_CnChess();
    }
}

void StartUI::BindingBtnEvent() {
    if (platform::Button* button = Btn_Gmoke.Get()) {
        button->OnClick().AddListener([this] { BtnEvnt_Gmoke(); });
    }
    if (platform::Button* button = Btn_CnChess.Get()) {
        button->OnClick().AddListener([this] { BtnEvnt_CnChess(); });
    }
    if (platform::Button* button = Btn_Setting.Get()) {
        button->OnClick().AddListener([this] { BtnEvnt_Setting(); });
    }
}

// The order matters: type, tables and engine are in place before GAME_CHANGEGAME goes out, so its
// receivers find the new game ready. Without game logic nothing changes.
void StartUI::ChooseGame(GameType type) {
    GameLogic* logic = GameLogic::Instance();
    if (logic == nullptr) {
        return;
    }
    logic->GameType(type);
    ConfigManager::Instance().LoadConfig(type);
    logic->AI(CommonAIEngine::AIInterface::CreatePlugin(type));
    MessageCenter::Instance().SendNotification(MessageID::GAME_CHANGEGAME, {type});
    UIManager& screens = UIManager::Instance();
    screens.ChangeAppState(logic->Rules().MenuState());
    screens.CloseGameUI(NAME);
}

void StartUI::BtnEvnt_Setting() {
    // Set before navigating, so the flag already holds when the settings screen opens.
    UIManager::isFormStart = true;
    ScreenNav::Go("SettingUI", NAME);
}

}  // namespace qipan
