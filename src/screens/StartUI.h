// StartUI: the start screen. It chooses the game: the tables of the game,
// a new engine interface, GAME_CHANGEGAME for the board, then the game's
// menu state ("MenuState" or "CCMenuState"), and closes itself. On its
// first show it chooses Chinese chess by itself, unless the application was
// started to let the player choose (UIManager::ChooseGame).
#pragma once

#include "app/frame/GameType.h"
#include "screens/StartUIBase.h"

namespace qipan {

class StartUI : public StartUIBase {
public:
    static constexpr const char* NAME = "StartUI";

    void OnInitialize(platform::Object* uiRoot) override;

    void BtnEvnt_Gmoke() { ChooseGame(GameType::Gomoku); }
    void BtnEvnt_CnChess() { ChooseGame(GameType::CnChess); }
    void BtnEvnt_Setting();

    // The game choice of both buttons.
    static void ChooseGame(GameType type);

private:
    void BindingBtnEvent();
};

}  // namespace qipan
