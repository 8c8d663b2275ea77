// MenuUI: the Gomoku menu: computer opponent, two players, puzzles, the
// side screens, the forbidden-move rule (two toggles in a group with a
// sliding highlight) and the way back to the start screen, which destroys
// the screens shared by both games. Listens to UI_MARKCALLBACKLATER.
#pragma once

#include <cstdint>

#include "platform/core/TweenRunner.h"
#include "screens/MenuContinue.h"
#include "screens/MenuUIBase.h"
#include "widgets/MenuTopBar.h"

namespace qipan {

class MenuUI : public MenuUIBase {
public:
    static constexpr const char* NAME = "MenuUI";
    static constexpr float kFillOnX = 48.0F;
    static constexpr float kFillOffX = -48.0F;
    static constexpr float kQuietLabelAlpha = 0.5F;
    // The hint of the leaderboard button: no leaderboard in this version.
    static constexpr std::uint32_t kNoLeaderboard = 214;

    void OnInitialize(platform::Object* uiRoot) override;
    void OnShow(const MessageContent& paras) override;
    void OnClose() override;
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override;

    void BtnEvnt_Continue();
    void BtnEvnt_AI();
    void BtnEvnt_Double();
    void BtnEvnt_Level();
    void BtnEvnt_Rule();
    void BtnEvnt_Record();
    void BtnEvnt_Setting();
    void BtnEvnt_Rate();
    void BtnEvnt_More();
    // The leaderboard button: a passing hint that leaderboards come later,
    // so that the tap is not met with nothing.
    void BtnEvnt_Rank();
    void BtnEvnt_Close();
    void BtnEvnt_NetWork();
    void BtnEvnt_Go();
    // A tap on the switch's track turns it to the other rule.
    void BtnEvnt_RuleSwitch();
    void OnForbidenChanged(bool value);
    void OnNoForbidenChanged(bool value);
    // The rule of the stored switch key ("gomokeForbiden" 1: forbidden moves).
    static bool StoredRule();

private:
    void BindingBtnEvent();
    void SlideFill(float x);
    // Draws the switch at the stored key and gives the engine that rule.
    void ShowStoredRule();
    // Stores the rule, gives it to the engine and draws it.
    void ApplyRule(bool forbidden);
    // The label of the rule in force reads at full strength, the other one
    // quieter.
    void ShowRuleLabels();

    MenuTopBar top_;
    MenuContinue continue_;
    platform::TweenHandle fillTween_;
};

}  // namespace qipan
