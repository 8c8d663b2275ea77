/*
 * Fills the result card from a SettlementInfo, saves a finished puzzle's result and carries out
 * the card's buttons. OnShow drives it: it copies the record if one was handed over, has Record
 * settle outcome and stars, sets which parts are active, then has PlaceParts and ArrangeButtons
 * lay out what is active. That order matters, as both layout steps read the active flags and the
 * next-level check reads the stars from the store. The member info outlives a showing, so the
 * button handlers know which game they follow.
 */
#include "screens/SettlementUI.h"

#include <vector>

#include "Config/ConfigManager.h"
#include "app/frame/GlobalConst.h"
#include "app/frame/MessageCenter.h"
#include "app/frame/MessageID.h"
#include "data/PlayerData.h"
#include "game/GameLogic.h"
#include "host/InlandSdkTools.h"
#include "media/SoundService.h"
#include "platform/core/Scene.h"
#include "platform/ui/WeakControls.h"
#include "screens/GameEndText.h"
#include "screens/GameOverUI.h"
#include "screens/GameUI.h"
#include "screens/ScreenNav.h"
#include "screens/UIManager.h"
#include "widgets/StarItem.h"

namespace qipan {

namespace {

// Level ids carry their chapter: id / kChapterSpan is the chapter, id % kChapterSpan the level's
// number in it.
constexpr std::uint32_t kChapterSpan = GlobalConst::SMALLLEVEL_MAXCOUNT;

}  // namespace

// PlaceParts' shifts array and placedAt_ use the same order by index, so a part added or moved
// here must change there too.
std::array<const platform::WeakRef<platform::RectTransform>*, 5> SettlementUI::MovingParts() const {
    return {&Rect_Result, &Rect_Chess, &Rect_AllStar, &Rect_Reason, &Rect_Content};
}

// The base has to bind the controls first, as the listeners and the saved positions need them. A
// second run on the same root would add the listeners again and take already shifted positions for
// the template's.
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
    const auto parts = MovingParts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (const platform::RectTransform* rect = parts[i]->Get()) {
            placedAt_[i] = rect->AnchoredPosition();
        }
    }
}

// Needs the active flags OnShow sets, so it runs after them. A win with a reason gives room 48 and
// gap 0: outcome and stars go up 24, the time row goes down 24 and the card grows by 48. A lost
// puzzle without a reason gives room 0 and gap 110: the outcome goes down 55, the time row up 55,
// and the result is -110.
float SettlementUI::PlaceParts(const std::string& reason) {
    Show(Gobj_Reason, !reason.empty());
    SetText(Txt_Reason, reason);
    const auto shown = [](const platform::WeakRef<platform::Object>& part) {
        const platform::Object* o = part.Get();
        return o != nullptr && o->ActiveSelf();
    };
    // Gobj_Chess is also active for a lost puzzle, with neither stone in it, so the row counts as
    // filled only when one of its stones is active too.
    const bool middle = shown(Gobj_AllStar) ||
                        (shown(Gobj_Chess) && (shown(Gobj_ChessBlack) || shown(Gobj_ChessWhite)));
    const float room = reason.empty() ? 0.0F : kReasonRoom;
    const float gap = middle ? 0.0F : kMiddleRow;
    // The outcome keeps its place under the card's top edge and the time and
    // moves theirs above the buttons; the stars (or stone) and the reason line
    // sit between them.
    const float edge = (room - gap) * 0.5F;
    const std::array<float, 5> shifts = {edge, room * 0.5F, room * 0.5F, gap * 0.5F, -edge};
    const auto parts = MovingParts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (platform::RectTransform* rect = parts[i]->Get()) {
            // Shifting from the saved place, not the current one, keeps repeated showings from
            // adding up.
            rect->SetAnchoredPosition({placedAt_[i].x, placedAt_[i].y + shifts[i]});
        }
    }
    return room - gap;
}

// Were the span 100, index 320 would look up chapter 4; if that chapter's UnlockLevel is 320, the
// answer is 320 - 20 + 100 + 1 = 401, otherwise 321. Without a chapter table or a next chapter it
// is plainly index + 1, which need not exist, so OnShow checks the level table before offering it.
std::uint32_t SettlementUI::NextLevel(std::uint32_t index) {
    const auto& chapters = ConfigManager::Instance().BigLevelData;
    const auto chapter =
        chapters != nullptr ? chapters->GetData(index / kChapterSpan + 1) : nullptr;
    // The level that unlocks the next chapter leads to that chapter's first.
    if (chapter != nullptr && chapter->UnlockLevel == index) {
        return index - index % kChapterSpan + kChapterSpan + 1;
    }
    return index + 1;
}

void SettlementUI::Record() {
    GameLogic* logic = GameLogic::Instance();
    PlayerData* data = PlayerData::Instance();
    const ChessType player = logic != nullptr ? logic->PlayerChess() : ChessType::Black;
    // Result is replaced by the outcome as seen from the player's side before anything is stored,
    // since the stars, the host report and the sound below all depend on it.
    info.Result = GameOverUI::PlayerResult(info, player);
    if (info.model != GameModel::Double && info.Result == GameResult::Win && logic != nullptr) {
        info.Star = logic->GetStarNum(info.UseTime, info.Step);
        if (info.model == GameModel::Level && data != nullptr) {
            data->SetLevelData(info.ModelLevelIndex, info.Star);
        }
    }
    if (data != nullptr && info.Result != GameResult::Draw && info.model != GameModel::AI) {
        data->SetLevelUseTime(static_cast<std::int32_t>(info.ModelLevelIndex), info.UseTime);
        data->SetLevelMinUseTime(static_cast<std::int32_t>(info.ModelLevelIndex), info.UseTime);
    }
    if (data != nullptr) {
        data->SetAIData(info.ModelLevelIndex, info.Result);
    }
    // The host hears of finished and failed puzzles, as from the result screen.
    InlandSdkTools* sdk = InlandSdkTools::Instance();
    // A drawn puzzle is reported as neither finished nor failed.
    if (sdk != nullptr && logic != nullptr && info.model == GameModel::Level) {
        if (info.Result == GameResult::Win) {
            sdk->LevelFinish(logic->BigLevel(), info.ModelLevelIndex);
        } else if (info.Result == GameResult::Lose) {
            sdk->LevelFail(logic->BigLevel(), info.ModelLevelIndex);
        }
    }
    SoundService::PlayerSound(
        info.Result == GameResult::Win ? GlobalConst::GAMEWIN : GlobalConst::GAMEFAIL, 1.0F, 1.0F);
    // OnClose sends the same message with true, so the two calls belong together.
    MessageCenter::Instance().SendNotification(MessageID::UI_GAME_BTN_HINT, {false});
}

void SettlementUI::Reveal(bool visible) {
    // Until the card comes up the board shows undimmed (the template's
    // clear shield keeps the game screen's buttons from taps meanwhile).
    Show(Gobj_Dim, visible);
    if (platform::RectTransform* bg = Rect_BGSize.Get()) {
        bg->GetObject().SetActive(visible);
    }
    Show(Gobj_Root, visible);
}

void SettlementUI::OnShow(const MessageContent& paras) {
    const SettlementInfo* given = ContentAt<SettlementInfo>(paras, 0);
    if (given != nullptr) {
        info = *given;
    }
    // A finished game (the game screen hands its record over) is recorded
    // once; the card comes up after a moment, so the last move is seen.
    if (given != nullptr && info.model == GameModel::Level) {
        Record();
        // The card is only hidden here; the rest of OnShow still fills and arranges it, so it is
        // complete when the delay ends.
        Reveal(false);
        if (platform::Scene* scene = ScreenNav::SceneOf(Tran_UIRoot.Get())) {
            // A reveal still pending from an earlier showing would bring the new card up too soon.
            scene->Routines().Stop(reveal_);
            reveal_ = scene->Routines().Delay(
                kRevealSeconds, [this] { Reveal(true); }, Tran_UIRoot.Get());
        } else {
            Reveal(true);
        }
    } else {
        Reveal(true);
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
        // With Star at 2, items 0 and 1 are set and item 2 is not.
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
    // Asks the store, not info.Star, so a level won earlier still offers the next one after a loss
    // now.
    const bool nextLevel =
        info.model == GameModel::Level && config.SmallLevelData != nullptr &&
        config.SmallLevelData->GetData(NextLevel(info.ModelLevelIndex)) != nullptr &&
        data != nullptr && data->GetLevelData(info.ModelLevelIndex) > 0;
    const bool nextStrength = info.model == GameModel::AI && config.AILevelData != nullptr &&
                              config.AILevelData->GetData(info.ModelLevelIndex + 1) != nullptr;
    Show(Btn_Next, nextLevel);
    Show(Btn_NextDifficulty, nextStrength);
    Show(Btn_Return, !two);
    const platform::Button* home = Btn_Home.Get();
    const bool homeEnabled = home != nullptr && home->Enabled();
    const bool tall = nextLevel || nextStrength || (homeEnabled && !two);
    // A puzzle won with a reason and a next level gets 568 + 48 = 616; one lost without a reason,
    // with no next level and Home disabled, gets 508 - 110 = 398.
    const float height = (tall ? 568.0F : 508.0F) + PlaceParts(GameEndText::Of(info.End));
    if (platform::RectTransform* bg = Rect_BGSize.Get()) {
        bg->SetSize({510.0F, height});
    }
    ArrangeButtons(height);
}

// Takes the active buttons in list order, so it must run after their Show calls and with the final
// height. Three buttons make (3 + 1) / 2 = 2 rows: two side by side at x -117 and 117, the third
// centred below.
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
        // Measured from the card's centre: on a card 616 high, a button 80 high in the upper of
        // two rows gets -308 + 40 + 40 + 104 = -124, and one in the lower row -228.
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
        if (info.model == GameModel::Level) {
            const std::uint32_t next = NextLevel(info.ModelLevelIndex);
            logic->EnterGame(GameModel::Level, next);
            // The chapter is taken from the new level, because NextLevel may have crossed into
            // another one.
            logic->BigLevel(next / kChapterSpan);
        } else {
            logic->EnterGame(info.model, info.ModelLevelIndex + 1);
        }
    }
    UIManager::Instance().CloseGameUI(NAME);
}

void SettlementUI::BtnEvnt_Home() {
    // When the menu can't be shown, the game screen stays open, so the player isn't left without a
    // screen.
    if (!ScreenNav::Go(ScreenNav::GameMenu(), NAME)) {
        return;
    }
    UIManager::Instance().CloseGameUI("GameUI");
}

void SettlementUI::BtnEvnt_Return() {
    // Stays true for a two-player game, which has no list to go back to: the card and the game
    // screen are simply closed.
    bool shown = true;
    if (info.model == GameModel::AI) {
        shown = ScreenNav::Go("ModelAIUI", NAME);
    } else if (info.model == GameModel::Level) {
        shown = ScreenNav::Go("SmallLevelUI", NAME,
                              {static_cast<std::uint32_t>(info.ModelLevelIndex / kChapterSpan)});
    } else {
        UIManager::Instance().CloseGameUI(NAME);
    }
    if (shown) {
        UIManager::Instance().CloseGameUI("GameUI");
    }
}

// Without the stop, a card closed within the delay would still be revealed afterwards.
void SettlementUI::OnClose() {
    if (platform::Scene* scene = ScreenNav::SceneOf(Tran_UIRoot.Get())) {
        scene->Routines().Stop(reveal_);
    }
    MessageCenter::Instance().SendNotification(MessageID::UI_GAME_BTN_HINT, {true});
}

void SettlementUI::OnDestory() {
    if (platform::Scene* scene = ScreenNav::SceneOf(Tran_UIRoot.Get())) {
        scene->Routines().Stop(reveal_);
    }
}

}  // namespace qipan
