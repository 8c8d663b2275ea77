/*
 * Connects the menu's buttons to screen changes and game starts. OnInitialize finds the controls
 * through the base class, attaches the click handlers and sets up the top bar and the Continue
 * entry; OnShow and OnClose then slide the bar in and out. Most handlers hand over to another
 * screen through ScreenNav::Go with NAME as the screen being left, while Double, Rate and Close
 * work on UIManager directly.
 */
#include "screens/CCMenuUI.h"

#include "app/frame/GlobalConst.h"
#include "game/GameLogic.h"
#include "screens/HintManager.h"
#include "screens/HostButtons.h"
#include "screens/LevelNumberEntry.h"
#include "screens/ScreenNav.h"
#include "screens/UIManager.h"
#include "widgets/ButtonListen.h"
#include "widgets/UIInput.h"

namespace qipan {

// The base call comes first because everything after it reads the references it fills; before it
// they are all empty.
void CCMenuUI::OnInitialize(platform::Object* uiRoot) {
    CCMenuUIBase::OnInitialize(uiRoot);
    BindingBtnEvent();
    if (platform::RectTransform* top = Rect_Top.Get()) {
        UIManager::ChangeTopPosition(&top->GetObject());
    }
    if (platform::Button* setting = Btn_Setting.Get()) {
        UIManager::ChangeTopPosition(&setting->GetObject());
    }
    top_.Bind(Rect_Top.Get());
    // Continue uses the column from the band's lower edge to the card's top.
    continue_.Bind(Gobj_Grid.Get(), {"AI", "Double", "Level"}, 120.0F, -452.0F);
    HostButtons::Show(Btn_Rate.Get(), Btn_More.Get());
    ScreenNav::ShowBackToStart(Btn_Close.Get());
}

void CCMenuUI::BindingBtnEvent() {
    ListenClick(Btn_Continue, [this] { BtnEvnt_Continue(); });
    ListenClick(Btn_AI, [this] { BtnEvnt_AI(); });
    ListenClick(Btn_Double, [this] { BtnEvnt_Double(); });
    ListenClick(Btn_Level, [this] { BtnEvnt_Level(); });
    ListenClick(Btn_Close, [this] { BtnEvnt_Close(); });
    ListenClick(Btn_Rule, [this] { BtnEvnt_Rule(); });
    ListenClick(Btn_Record, [this] { BtnEvnt_Record(); });
    ListenClick(Btn_Setting, [this] { BtnEvnt_Setting(); });
    ListenClick(Btn_Rate, [this] { BtnEvnt_Rate(); });
    ListenClick(Btn_More, [this] { BtnEvnt_More(); });
    ListenClick(Btn_Go, [this] { BtnEvnt_Go(); });
}

void CCMenuUI::OnShow(const MessageContent&) {
    top_.SlideIn();
    continue_.Refresh();
}

void CCMenuUI::OnClose() {
    top_.SlideOut();
    // A refusal of the level-number entry belongs to the menu: it does not
    // float over the screen that follows.
    HintManager::Instance().ClearHints();
}

void CCMenuUI::BtnEvnt_Continue() {
    MenuContinue::Continue(NAME);
}

void CCMenuUI::BtnEvnt_AI() {
    ScreenNav::Go("ModelAIUI", NAME);
}

void CCMenuUI::BtnEvnt_Double() {
    // The menu closes first, then the two-player game is entered, and the game screen is shown
    // last, when the game it presents is already set.
    UIManager::Instance().CloseGameUI(NAME);
    if (GameLogic* logic = GameLogic::Instance()) {
        logic->EnterGame(GameModel::Double, 0);
    }
    UIManager::Instance().ShowGameUI("GameUI");
}

void CCMenuUI::BtnEvnt_Level() {
    ScreenNav::Go("SmallLevelUI", NAME);
}

void CCMenuUI::BtnEvnt_Rule() {
    ScreenNav::Go("RuleUI", NAME);
}

void CCMenuUI::BtnEvnt_Record() {
    ScreenNav::Go("RecordUI", NAME);
}

void CCMenuUI::BtnEvnt_Setting() {
    // A static flag outlives this screen, so it is cleared before the settings screen opens and
    // that screen cannot find a value left from an earlier visit.
    UIManager::isFormStart = false;
    ScreenNav::Go("SettingUI", NAME);
}

void CCMenuUI::BtnEvnt_Rate() {
    UIManager::Instance().ShowGameUI("RateUI");
    // ShowGameUI's outcome is read back by asking whether the screen is now showing; if not, the
    // player is told instead of the click doing nothing.
    if (!UIManager::Instance().IsTheUIShowing("RateUI")) {
        ScreenNav::CannotOpen("RateUI");
    }
}

void CCMenuUI::BtnEvnt_More() {
    HostButtons::OpenMoreGames();
}

void CCMenuUI::BtnEvnt_Close() {
    UIManager& screens = UIManager::Instance();
    screens.ShowGameUI("StartUI");
    screens.DestoryCommonUI();
    screens.CloseGameUI(NAME);
}

void CCMenuUI::BtnEvnt_Go() {
    // A level that exists opens the level list at its chapter.
    LevelNumberEntry::Submit(UIInput::TextOf(Input_Field.Get()), [](std::uint32_t level) {
        // Dividing by the chapter size turns the level into a chapter index for the list: with a
        // size of 20, level 45 would give 45 / 20 = 2.
        ScreenNav::Go("SmallLevelUI", NAME, {level / GlobalConst::SMALLLEVEL_MAXCOUNT});
    });
}

}  // namespace qipan
