/*
 * Runs the menu screen: it wires the buttons to navigation and keeps the forbidden-move switch in
 * step with the stored setting and the engine. Initialisation binds the controls through the base
 * class, adds the listeners and then draws the stored rule; each OnShow refreshes Continue and the
 * rule again. A change of rule travels from a toggle through its listener to ApplyRule, which
 * stores it, hands it to the engine, slides the highlight and fades the labels. Buttons that start
 * a game enter it in GameLogic before GameUI is opened.
 */
#include "screens/MenuUI.h"

#include "app/frame/GlobalConst.h"
#include "app/frame/MessageID.h"
#include "data/PlayerData.h"
#include "data/PrefKeys.h"
#include "game/GameLogic.h"
#include "platform/core/Scene.h"
#include "screens/HintManager.h"
#include "screens/HostButtons.h"
#include "screens/LevelNumberEntry.h"
#include "screens/ScreenNav.h"
#include "screens/UIManager.h"
#include "widgets/ButtonListen.h"
#include "widgets/UIInput.h"

namespace qipan {

void MenuUI::OnInitialize(platform::Object* uiRoot) {
    // The base call fills the control references, which everything below reads, so it comes first.
    MenuUIBase::OnInitialize(uiRoot);
    BindingBtnEvent();
    if (platform::RectTransform* top = Rect_Top.Get()) {
        UIManager::ChangeTopPosition(&top->GetObject());
    }
    // Setting sits beside Top in the template, not under it, so it has to be shifted on its own.
    if (platform::Button* setting = Btn_Setting.Get()) {
        UIManager::ChangeTopPosition(&setting->GetObject());
    }
    top_.Bind(Rect_Top.Get());
    // Continue uses the column from the band's lower edge to the card's top.
    continue_.Bind(Gobj_Grid.Get(), {"AI", "Double", "Level"}, 120.0F, -344.0F);
    // The rating and more-games pages come from the phone's host; without
    // one the host answers no, and both stay hidden.
    HostButtons::Show(Btn_Rate.Get(), Btn_More.Get());
    ScreenNav::ShowBackToStart(Btn_Close.Get());
    platform::Toggle* on = Toggle_forbiden.Get();
    platform::Toggle* off = Toggle_noForbiden.Get();
    if (on != nullptr && off != nullptr) {
        // Both toggles join one group before they get listeners; if either is missing, neither is
        // wired.
        on->SetGroup(ToggleGroup_Fill.Get());
        off->SetGroup(ToggleGroup_Fill.Get());
        on->OnValueChanged().AddListener([this](bool v) { OnForbidenChanged(v); });
        off->OnValueChanged().AddListener([this](bool v) { OnNoForbidenChanged(v); });
    }
    // Comes after the listeners are added, because turning a toggle on relies on its listener to
    // apply the rule.
    ShowStoredRule();
}

void MenuUI::BindingBtnEvent() {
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
    ListenClick(Btn_Rank, [this] { BtnEvnt_Rank(); });
    ListenClick(Btn_Go, [this] { BtnEvnt_Go(); });
    ListenClick(Btn_RuleSwitch, [this] { BtnEvnt_RuleSwitch(); });
}

void MenuUI::OnShow(const MessageContent&) {
    top_.SlideIn();
    // The saved game may have changed since the menu last showed, so the column is laid out again
    // each time.
    continue_.Refresh();
    ShowStoredRule();
}

bool MenuUI::StoredRule() {
    PlayerData* data = PlayerData::Instance();
    // A missing player store or an unset key reads as no forbidden moves.
    return data != nullptr && data->Store().GetInt(PrefKeys::kGomokeForbiden, 0) == 1;
}

void MenuUI::ShowStoredRule() {
    const bool forbidden = StoredRule();
    platform::Toggle* side = forbidden ? Toggle_forbiden.Get() : Toggle_noForbiden.Get();
    // Two routes to the same result: a side that is off is switched on and its listener calls
    // ApplyRule; a side already on would report no change, so ApplyRule is called directly below.
    // A missing toggle also takes the direct route, and the engine still gets the rule.
    if (side != nullptr && !side->IsOn()) {
        side->SetIsOn(true);  // its listener applies the rule
        return;
    }
    ApplyRule(forbidden);
}

void MenuUI::OnClose() {
    top_.SlideOut();
    // A refusal of the level-number entry belongs to the menu: it does not
    // float over the screen that follows.
    HintManager::Instance().ClearHints();
}

std::optional<std::vector<std::uint32_t>> MenuUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::UI_MARKCALLBACKLATER};
}

void MenuUI::NotificationHandle(std::uint32_t msgID, const MessageContent&) {
    if (msgID != MessageID::UI_MARKCALLBACKLATER) {
        return;
    }
    PlayerData* data = PlayerData::Instance();
    if (platform::Button* rate = Btn_Rate.Get(); rate != nullptr && data != nullptr) {
        // The rate button stays visible only while the stored flag is 0; an unset flag counts as
        // 0.
        rate->GetObject().SetActive(data->Store().GetInt(PrefKeys::kMarkerCallBack, 0) == 0);
    }
}

void MenuUI::BtnEvnt_Continue() {
    // The result can be ignored: MenuContinue::Continue itself keeps or reopens the menu when it
    // fails.
    MenuContinue::Continue(NAME);
}

void MenuUI::BtnEvnt_AI() {
    ScreenNav::Go("ModelAIUI", NAME);
}

void MenuUI::BtnEvnt_Double() {
    if (GameLogic* logic = GameLogic::Instance()) {
        // The game is entered first, so GameUI opens on a two-player game; the level argument is 0
        // here, as this mode picks no strength.
        logic->EnterGame(GameModel::Double, 0);
    }
    ScreenNav::Go("GameUI", NAME);
}

void MenuUI::BtnEvnt_NetWork() {
    if (GameLogic* logic = GameLogic::Instance()) {
        logic->EnterGame(GameModel::Network, 0);
    }
    ScreenNav::Go("GameUI", NAME);
}

void MenuUI::BtnEvnt_Level() {
    ScreenNav::Go("SmallLevelUI", NAME);
}

void MenuUI::BtnEvnt_Rule() {
    ScreenNav::Go("RuleUI", NAME);
}

void MenuUI::BtnEvnt_Record() {
    ScreenNav::Go("RecordUI", NAME);
}

void MenuUI::BtnEvnt_Setting() {
    // Cleared before the navigation, so the flag is already false when SettingUI opens.
    UIManager::isFormStart = false;
    ScreenNav::Go("SettingUI", NAME);
}

void MenuUI::BtnEvnt_Rate() {
    UIManager::Instance().ShowGameUI("RateUI");
    // RateUI opens without closing the menu, so success is tested by asking whether it is showing,
    // and a failure is reported over a menu that is still there.
    if (!UIManager::Instance().IsTheUIShowing("RateUI")) {
        ScreenNav::CannotOpen("RateUI");
    }
}

void MenuUI::BtnEvnt_Rank() {
    HintManager::Instance().ShowHint(ScreenNav::TextOr(kNoLeaderboard, "排行榜即将推出，敬请期待"));
}

void MenuUI::BtnEvnt_More() {
    HostButtons::OpenMoreGames();
}

void MenuUI::BtnEvnt_Close() {
    UIManager& screens = UIManager::Instance();
    // The start screen is requested first; the shared screens are destroyed next, and this menu
    // closes last.
    screens.ShowGameUI("StartUI");
    screens.DestoryCommonUI();
    screens.CloseGameUI(NAME);
}

void MenuUI::BtnEvnt_Go() {
    // A level that exists opens the level list at its chapter.
    LevelNumberEntry::Submit(UIInput::TextOf(Input_Field.Get()), [](std::uint32_t level) {
        // Integer division turns a level into a chapter index counted from 0. If a chapter held 20
        // levels, level 19 would give 0 and level 45 would give 2.
        ScreenNav::Go("SmallLevelUI", NAME, {level / GlobalConst::SMALLLEVEL_MAXCOUNT});
    });
}

void MenuUI::BtnEvnt_RuleSwitch() {
    const platform::Toggle* on = Toggle_forbiden.Get();
    // Picks the side that is off. Switching it on reaches ApplyRule through its listener, so
    // nothing is stored here.
    platform::Toggle* other =
        on != nullptr && on->IsOn() ? Toggle_noForbiden.Get() : Toggle_forbiden.Get();
    if (other != nullptr) {
        other->SetIsOn(true);
    }
}

void MenuUI::OnForbidenChanged(bool value) {
    // One flip changes both toggles, and each reports it; only the side turning on acts, so the
    // rule is applied once and with the right value.
    if (value) {
        ApplyRule(true);
    }
}

void MenuUI::OnNoForbidenChanged(bool value) {
    if (value) {
        ApplyRule(false);
    }
}

// Missing player data or a missing engine skips just that step. For forbidden = true the key
// becomes 1, the highlight heads for x = 48, and the other label drops to alpha 0.5.
void MenuUI::ApplyRule(bool forbidden) {
    // The stored key, the engine's rule and the drawn switch change together.
    if (PlayerData* data = PlayerData::Instance()) {
        data->Store().SetInt(PrefKeys::kGomokeForbiden, forbidden ? 1 : 0);
    }
    GameLogic* logic = GameLogic::Instance();
    if (logic != nullptr && logic->AI() != nullptr) {
        logic->AI()->isForbiden = forbidden;
        logic->AI()->PluginSetForbiden(forbidden);
    }
    SlideFill(forbidden ? kFillOnX : kFillOffX);
    ShowRuleLabels();
}

void MenuUI::ShowRuleLabels() {
    // Reads the toggle rather than the stored key, so the toggle must have changed before this
    // runs. A missing toggle counts as no forbidden moves.
    const platform::Toggle* on = Toggle_forbiden.Get();
    const bool forbidden = on != nullptr && on->IsOn();
    if (platform::Text* text = Txt_forbidenTxt.Get()) {
        text->SetAlpha(forbidden ? 1.0F : kQuietLabelAlpha);
    }
    if (platform::Text* text = Txt_noForbidenTxt.Get()) {
        text->SetAlpha(forbidden ? kQuietLabelAlpha : 1.0F);
    }
}

void MenuUI::SlideFill(float x) {
    platform::Object* fill = Tran_Fill.Get();
    platform::Scene* scene = fill != nullptr ? fill->GetScene() : nullptr;
    if (scene == nullptr) {
        return;
    }
    // Stops a slide still under way; otherwise two tweens would pull the highlight to different
    // places after quick taps.
    fillTween_.Kill();
    // The update callback runs for half a second and holds weak copies, not raw pointers, so it
    // does nothing once either object is gone.
    platform::WeakRef<platform::Object> fillRef = Tran_Fill;
    platform::WeakRef<platform::ImageMaskRect> mask = Tran_mask;
    fillTween_ =
        scene->Tweens().MoveLocalX(fill->GetTransform(), x, 0.5F).OnUpdate([fillRef, mask] {
            platform::Object* f = fillRef.Get();
            platform::ImageMaskRect* m = mask.Get();
            if (f != nullptr && m != nullptr) {
                // The mask's offset follows the highlight on each update, from 48 to -48 when the
                // rule is switched off.
                m->SetOffsetX(f->GetTransform().LocalPosition().x);
            }
        });
}

}  // namespace qipan
