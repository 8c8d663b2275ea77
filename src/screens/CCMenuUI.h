// CCMenuUI: the Chinese chess menu. As the Gomoku menu without the
// forbidden-move toggles; its Close is disabled, so a normal run stays with
// Chinese chess, unless the application lets the player choose the game
// (UIManager::ChooseGame), when Close leads back to the start screen.
#pragma once

#include "screens/CCMenuUIBase.h"
#include "screens/MenuContinue.h"
#include "widgets/MenuTopBar.h"

namespace qipan {

class CCMenuUI : public CCMenuUIBase {
public:
    static constexpr const char* NAME = "CCMenuUI";

    void OnInitialize(platform::Object* uiRoot) override;
    void OnShow(const MessageContent& paras) override;
    void OnClose() override;

    void BtnEvnt_Continue();
    void BtnEvnt_AI();
    void BtnEvnt_Double();
    void BtnEvnt_Level();
    void BtnEvnt_Rule();
    void BtnEvnt_Record();
    void BtnEvnt_Setting();
    void BtnEvnt_Rate();
    void BtnEvnt_More();
    void BtnEvnt_Close();
    void BtnEvnt_NetWork() {}
    void BtnEvnt_Go();

private:
    void BindingBtnEvent();

    MenuTopBar top_;
    MenuContinue continue_;
};

}  // namespace qipan
