#include "screens/SettlementUI.h"

#include <vector>

#include "Config/ConfigManager.h"
#include "app/frame/GlobalConst.h"
#include "data/PlayerData.h"
#include "game/GameLogic.h"
#include "platform/ui/WeakControls.h"
#include "screens/GameUI.h"
#include "screens/ScreenNav.h"
#include "screens/UIManager.h"
#include "widgets/StarItem.h"

namespace qipan {

void SettlementUI::OnInitialize(platform::Object* uiRoot) {
    SettlementUIBase::OnInitialize(uiRoot);
    const auto listen = [](const platform::WeakRef<platform::Button>& button,
                           std::function<void()> handler) {
        if (platform::Button* b = button.Get()) {
            b->OnClick().AddListener(std::move(handler));
        }
    };
    listen(Btn_Again, [this] { BtnEvnt_Again(); });
    listen(Btn_Next, [this] { BtnEvnt_Next(); });
    listen(Btn_NextDifficulty, [this] { BtnEvnt_Next(); });
    listen(Btn_Home, [this] { BtnEvnt_Home(); });
    listen(Btn_Return, [this] { BtnEvnt_Return(); });
}

void SettlementUI::OnShow(const MessageContent& paras) {
    if (const SettlementInfo* given = ContentAt<SettlementInfo>(paras, 0)) {
        info = *given;
    }
    const GameResult r = info.Result;
    const bool two = info.model == GameModel::Double;
    Show(Gobj_Win, r == GameResult::Win && !two);
    Show(Gobj_Lose, r == GameResult::Lose);
    Show(Gobj_Draw, r == GameResult::Draw);
    Show(Gobj_WinBlack, two && info.Winner == ChessType::Black);
    Show(Gobj_WinWhite, two && info.Winner == ChessType::White);
    Show(Gobj_Chess, r == GameResult::Lose || r == GameResult::Draw || two);
    Show(Gobj_ChessBlack, two && info.Winner == ChessType::Black);
    Show(Gobj_ChessWhite, two && info.Winner == ChessType::White);
    Show(Gobj_AllStar, r == GameResult::Win && !two);
    for (std::size_t i = 0; i < Gobj_StarItems.size(); ++i) {
        platform::Object* star = Gobj_StarItems[i].Get();
        if (star == nullptr) {
            continue;
        }
        star->SetActive(info.Star > 0);
        StarItem* item = star->GetComponent<StarItem>();
        if (item == nullptr) {
            item = star->AddComponent<StarItem>();
        }
        item->SetValue(static_cast<std::int32_t>(i) < info.Star);
    }
    if (platform::Text* time = Txt_TimeValue.Get()) {
        time->SetText(GameUI::ClockText(info.UseTime));
    }
    if (platform::Text* step = Txt_StepValue.Get()) {
        step->SetText(std::to_string(info.Step));
    }
    ConfigManager& config = ConfigManager::Instance();
    PlayerData* data = PlayerData::Instance();
    const bool nextLevel = info.model == GameModel::Level && config.SmallLevelData != nullptr &&
                           config.SmallLevelData->GetData(info.ModelLevelIndex + 1) != nullptr &&
                           data != nullptr && data->GetLevelData(info.ModelLevelIndex) > 0;
    const bool nextStrength = info.model == GameModel::AI && config.AILevelData != nullptr &&
                              config.AILevelData->GetData(info.ModelLevelIndex + 1) != nullptr;
    Show(Btn_Next, nextLevel);
    Show(Btn_NextDifficulty, nextStrength);
    Show(Btn_Return, !two);
    const platform::Button* home = Btn_Home.Get();
    const bool homeEnabled = home != nullptr && home->Enabled();
    const bool tall = nextLevel || nextStrength || (homeEnabled && !two);
    const float height = tall ? 568.0F : 508.0F;
    if (platform::RectTransform* bg = Rect_BGSize.Get()) {
        bg->SetSize({510.0F, height});
    }
    ArrangeButtons(height);
}

void SettlementUI::ArrangeButtons(float cardHeight) {
    // Rows of two from the card's bottom edge up; a lone last button centred.
    constexpr float kBottomMargin = 40.0F;
    constexpr float kRowPitch = 104.0F;
    constexpr float kColumn = 117.0F;
    std::vector<platform::RectTransform*> shown;
    for (const auto* button :
         {&Btn_Again, &Btn_Next, &Btn_NextDifficulty, &Btn_Home, &Btn_Return}) {
        platform::Button* b = button->Get();
        platform::RectTransform* rect = b != nullptr ? b->GetObject().GetRectTransform() : nullptr;
        if (rect != nullptr && b->GetObject().ActiveSelf()) {
            shown.push_back(rect);
        }
    }
    const std::size_t rows = (shown.size() + 1) / 2;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::size_t row = i / 2;
        const bool alone = i + 1 == shown.size() && i % 2 == 0;
        const float x = alone ? 0.0F : (i % 2 == 0 ? -kColumn : kColumn);
        const float half = shown[i]->SizeDelta().y * 0.5F;
        const float y = -cardHeight * 0.5F + kBottomMargin + half +
                        static_cast<float>(rows - 1 - row) * kRowPitch;
        shown[i]->SetAnchoredPosition({x, y});
    }
}

void SettlementUI::BtnEvnt_Again() {
    if (GameLogic* logic = GameLogic::Instance()) {
        logic->RestartGame();
    }
    UIManager::Instance().CloseGameUI(NAME);
}

void SettlementUI::BtnEvnt_Next() {
    if (GameLogic* logic = GameLogic::Instance()) {
        logic->EnterGame(info.model, info.ModelLevelIndex + 1);
    }
    UIManager::Instance().CloseGameUI(NAME);
}

void SettlementUI::BtnEvnt_Home() {
    UIManager& screens = UIManager::Instance();
    screens.ShowGameUI(ScreenNav::GameMenu());
    screens.CloseGameUI("GameUI");
    screens.CloseGameUI(NAME);
}

void SettlementUI::BtnEvnt_Return() {
    UIManager& screens = UIManager::Instance();
    if (info.model == GameModel::AI) {
        screens.ShowGameUI("ModelAIUI");
    } else if (info.model == GameModel::Level) {
        screens.ShowGameUI(
            "SmallLevelUI",
            {static_cast<std::uint32_t>(info.ModelLevelIndex / GlobalConst::SMALLLEVEL_MAXCOUNT)});
    }
    screens.CloseGameUI("GameUI");
    screens.CloseGameUI(NAME);
}

}  // namespace qipan
