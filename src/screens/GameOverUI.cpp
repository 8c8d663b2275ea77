/*
 * Runs the result screen from the moment a game is settled until the player leaves it. OnShow
 * takes the settlement, chooses the pictures, turns the result into the player's own, records it
 * and then fills the tips, in that order because each step reads what an earlier one left in info
 * or the player data. The panel stays hidden until a delayed routine reveals it, and a timer with
 * the same delay may add a native ad. The Sure handler leads back to the game screen and clears
 * the ad; the Moves button goes through it too.
 */
#include "screens/GameOverUI.h"

#include <fmt/format.h>

#include <cmath>

#include "Config/ConfigManager.h"
#include "app/frame/GlobalConst.h"
#include "app/frame/MessageCenter.h"
#include "app/frame/MessageID.h"
#include "app/frame/Scheduler.h"
#include "data/PlayerData.h"
#include "game/GameLogic.h"
#include "host/AdTypes.h"
#include "host/GameADManager.h"
#include "host/InlandSdkTools.h"
#include "media/CommonFunction.h"
#include "media/ResourceManager.h"
#include "media/SoundService.h"
#include "platform/core/Callback.h"
#include "platform/core/Scene.h"
#include "platform/input/ScreenCamera.h"
#include "platform/log/Logger.h"
#include "platform/ui/Image.h"
#include "platform/ui/WeakControls.h"
#include "screens/GameEndText.h"
#include "screens/GameUI.h"
#include "screens/MoveListUI.h"
#include "screens/ScreenNav.h"
#include "screens/UIManager.h"
#include "widgets/ButtonListen.h"

namespace qipan {

namespace {

// The record label: the game's own Chinese text, or the string table's
// English one.
std::string RecordLabel(bool lost) {
    PlayerData* data = PlayerData::Instance();
    // Without player data the Chinese label is used, the same default as in SetPicture.
    if (data == nullptr || data->CurrentLanguage() == EAppLanguage::Chinese) {
        return lost ? "当前胜利场次" : "胜利场次提升";
    }
    std::string text = ScreenNav::Text(lost ? 176 : 177);
    // An empty table row falls back to the built-in English words, so the label is never blank.
    return text.empty() ? std::string(lost ? "Wins so far" : "Wins (+1)") : text;
}

// The button row's height in the template: close under the record card,
// so that the Moves / Export row below it ends above the board's lower edge
// and clears the line under the board.
constexpr float kButtonRowY = 10.0F;

bool IsCatch(GameResult result) {
    return result == GameResult::WhiteCatchLose || result == GameResult::RedCatchLose;
}

}  // namespace

// Turns a catch result into a plain win or loss for the player. With playerChess Black,
// WhiteCatchLose becomes Win if Winner is Black and Lose otherwise. A Double game keeps the catch
// result, and other results pass through unchanged.
GameResult GameOverUI::PlayerResult(const SettlementInfo& info, ChessType playerChess) {
    if (!IsCatch(info.Result) || info.model == GameModel::Double) {
        return info.Result;
    }
    return info.Winner == playerChess ? GameResult::Win : GameResult::Lose;
}

// The base class has to bind the controls first, since the listeners are attached to its fields.
void GameOverUI::OnInitialize(platform::Object* uiRoot) {
    GameOverUIBase::OnInitialize(uiRoot);
    if (platform::Button* sure = Btn_Sure.Get()) {
        sure->OnClick().AddListener([this] { BtnEvnt_Sure(); });
    }
    ListenClick(Btn_Moves, [this] { BtnEvnt_Moves(); });
    ListenClick(Btn_Export, [this] { BtnEvnt_Export(); });
}

// Leaves the result screen completely before opening the move list. In the other order, the game
// screen would be shown after the move list. No record is passed, unlike for an imported game.
void GameOverUI::BtnEvnt_Moves() {
    BtnEvnt_Sure();
    UIManager::Instance().ShowGameUI(MoveListUI::NAME);
}

// Exports the record still held by the game logic; without a logic object the button does nothing.
void GameOverUI::BtnEvnt_Export() {
    if (const GameLogic* logic = GameLogic::Instance()) {
        files_.Export(logic->Record(), ScreenNav::SceneOf(Tran_UIRoot.Get()));
    }
}

// Reads the result as settled, before OnShow converts it, because a catch has its own picture in
// Chinese chess. It also sets reasonRoom_, which PlacePanel uses, so it has to run before the
// panel is placed. Without a game logic the Chinese chess pictures are used.
void GameOverUI::SetPictures() {
    GameLogic* logic = GameLogic::Instance();
    const bool gomoku = logic != nullptr && logic->Rules().PlaysWithStones();
    const GameResult r = info.Result;
    const bool two = info.model == GameModel::Double;
    const ChessType colour = info.Winner;
    // Leaves out draws and catches, so in a two-player Chinese chess game a catch shows its own
    // picture and not a winner's as well. For example, Double with Win and Winner Black shows
    // Gobj_WinRed alone.
    const bool decided = r == GameResult::Win || r == GameResult::Lose;
    Show(Gobj_Win, r == GameResult::Win && !two);
    Show(Gobj_Lose, r == GameResult::Lose && !two);
    Show(Gobj_Draw, r == GameResult::Draw);
    if (gomoku) {
        Show(Gobj_WinBlack, two && r != GameResult::Draw && colour == ChessType::Black);
        Show(Gobj_WinWhite, two && r != GameResult::Draw && colour == ChessType::White);
        Show(Gobj_WinRed, false);
        Show(Gobj_WhiteCatchLose, false);
        Show(Gobj_RedCatchLose, false);
    } else {
        // Chinese chess: Black is the side that moves first, the red pieces.
        Show(Gobj_WinBlack, two && decided && colour == ChessType::White);
        Show(Gobj_WinWhite, false);
        Show(Gobj_WinRed, two && decided && colour == ChessType::Black);
        Show(Gobj_WhiteCatchLose, r == GameResult::WhiteCatchLose);
        Show(Gobj_RedCatchLose, r == GameResult::RedCatchLose);
    }
    // Black's win is shown with a black stone in Gomoku and with the black
    // general in Chinese chess.
    SetPicture(Gobj_WinBlack, gomoku ? "tu_heisheng_wuziqi" : "tu_heisheng");
    // Under the picture, why the game ended, when the game says.
    const std::string reason = GameEndText::Of(info.End);
    Show(Gobj_Reason, !reason.empty());
    SetText(Txt_Reason, reason);
    // Zero without a reason. Otherwise the button row here and the panel in PlacePanel both move
    // down by the same room, which keeps their spacing.
    reasonRoom_ = reason.empty() ? 0.0F : kReasonRoom;
    if (platform::Object* row = Gobj_Btn.Get()) {
        if (platform::RectTransform* rect = row->GetRectTransform()) {
            rect->SetAnchoredPosition({0.0F, kButtonRowY - reasonRoom_});
        }
    }
}

// Sets the sprite for the current language. If a control, the resources or the sprite is missing,
// the picture already there stays.
void GameOverUI::SetPicture(const platform::WeakRef<platform::Object>& object,
                            const std::string& name) {
    platform::Object* o = object.Get();
    platform::Image* image = o != nullptr ? o->GetComponent<platform::Image>() : nullptr;
    ResourceManager* resources = ResourceManager::Instance();
    PlayerData* data = PlayerData::Instance();
    if (image == nullptr || resources == nullptr) {
        return;
    }
    const EAppLanguage language = data != nullptr ? data->CurrentLanguage() : EAppLanguage::Chinese;
    if (auto sprite = resources->LoadSprite(CommonFunction::GetSpriteNameByType(name, language))) {
        image->SetSprite(std::move(sprite));
    }
}

// Fills the tip texts from info and the stored record. It expects the converted result, so that a
// catch counts as a win or a loss. A draw returns early, after the visibility of the tips and
// buttons is set, and leaves the texts as they were.
void GameOverUI::SetTips() {
    Show(Gobj_TipModelAIWin, info.model == GameModel::AI);
    Show(Gobj_TipLevelWin, info.model != GameModel::AI);
    Show(Btn_Sure, true);
    Show(Btn_MoreOne, false);
    Show(Btn_Menu, false);
    Show(Btn_Next, false);
    Show(Btn_NextDifficulty, false);
    Show(Btn_TakeBack, false);
    if (info.Result == GameResult::Draw) {
        return;
    }
    PlayerData* data = PlayerData::Instance();
    if (info.model != GameModel::AI) {
        SetText(Txt_TipWinTimeValue, GameUI::ClockText(info.UseTime));
        SetText(Txt_TipWinStepValue, std::to_string(info.Step));
        if (data != nullptr) {
            data->SetLevelUseTime(static_cast<std::int32_t>(info.ModelLevelIndex), info.UseTime);
            data->SetLevelMinUseTime(static_cast<std::int32_t>(info.ModelLevelIndex), info.UseTime);
        }
    }
    const auto& levels = ConfigManager::Instance().AILevelData;
    // Double games have no player record to show, and a level index without a row in the AI table
    // has none to look up. The texts below then stay as they are.
    if (info.model == GameModel::Double || data == nullptr || levels == nullptr ||
        levels->GetData(info.ModelLevelIndex) == nullptr) {
        return;
    }
    // The record already holds the game just played (OnShow stores it first).
    const AILevelDataInfo record = data->GetAIDataInfo(info.ModelLevelIndex);
    const bool lost = info.Result == GameResult::Lose;
    const std::int32_t wins = record.win;
    SetText(Txt_TipWin, RecordLabel(lost));
    SetText(Txt_TipWinValue, std::to_string(wins));
    const std::int32_t games = record.win + record.lose + record.draw;
    // Draws count as games played: 3 wins, 2 losses and 1 draw give 3/6, shown as 50%. The zero
    // test avoids dividing by zero, and the cast cuts the fraction off, so 2 wins in 3 games show
    // 66%.
    const double rate = games == 0 ? 0.0 : static_cast<double>(wins) / games;
    SetText(Txt_TipWinRateValue, fmt::format("{}%", static_cast<int>(rate * 100.0)));
}

// Switches four objects together; Gobj_BG and Gobj_bg are separate fields that differ only in
// case.
void GameOverUI::Reveal(bool visible) {
    Show(Gobj_BG, visible);
    Show(Gobj_bg, visible);
    Show(Gobj_Tip, visible);
    Show(Gobj_Btn, visible);
}

void GameOverUI::OnShow(const MessageContent& paras) {
    // If the message carries no settlement, info keeps its previous content.
    if (const SettlementInfo* given = ContentAt<SettlementInfo>(paras, 0)) {
        info = *given;
    }
    SetPictures();
    GameLogic* logic = GameLogic::Instance();
    const ChessType player = logic != nullptr ? logic->PlayerChess() : ChessType::Black;
    // Has to come after SetPictures, which needs the catch results, and before everything that
    // records, reports or plays a sound by win or loss.
    info.Result = PlayerResult(info, player);
    // The game is recorded before the tips read the record, so the win rate
    // counts it.
    if (PlayerData* data = PlayerData::Instance()) {
        data->SetAIData(info.ModelLevelIndex, info.Result);
    }
    // Stars count only for puzzle levels, which the level screens play.
    SetTips();
    // Sent as false while this screen is up; OnClose sends the matching true.
    MessageCenter::Instance().SendNotification(MessageID::UI_GAME_BTN_HINT, {false});
    SoundService::PlayerSound(
        info.Result == GameResult::Win ? GlobalConst::GAMEWIN : GlobalConst::GAMEFAIL, 1.0F, 1.0F);
    PlacePanel(170.0F, 176.0F);
    ReportLevel(logic);
    if (GameADManager* ads = GameADManager::Instance(); ads != nullptr && ads->NoAdsFive()) {
        // The timer is identified by this object and method, so removing it takes an equal
        // Callback, as CloseNativeAd and OnDestory build.
        Scheduler::Instance().AddTimer(kRevealSeconds, false,
                                       platform::Callback(this, &GameOverUI::ShowNativeAd));
    }
    Reveal(false);
    platform::Scene* scene = ScreenNav::SceneOf(Tran_UIRoot.Get());
    if (scene != nullptr) {
        // Stops a reveal left from an earlier showing, so that it cannot uncover the panel ahead
        // of the new delay.
        scene->Routines().Stop(reveal_);
        reveal_ = scene->Routines().Delay(
            kRevealSeconds, [this] { Reveal(true); }, Tran_UIRoot.Get());
    }
}

// The width is fixed at 508; callers choose the height and the position, from which the room for
// the reason line is taken off.
void GameOverUI::PlacePanel(float height, float y) {
    if (platform::Object* panel = Gobj_bg.Get()) {
        if (platform::RectTransform* rect = panel->GetRectTransform()) {
            rect->SetSize({508.0F, height});
            rect->SetAnchoredPosition({0.0F, y - reasonRoom_});
        }
    }
}

// Reports Level games only, and only a win or a loss; a draw sends nothing. It relies on the
// converted result, so a catch is reported too.
void GameOverUI::ReportLevel(const GameLogic* logic) {
    InlandSdkTools* sdk = InlandSdkTools::Instance();
    if (sdk == nullptr || logic == nullptr || info.model != GameModel::Level) {
        return;
    }
    if (info.Result == GameResult::Win) {
        sdk->LevelFinish(logic->BigLevel(), info.ModelLevelIndex);
    } else if (info.Result == GameResult::Lose) {
        sdk->LevelFail(logic->BigLevel(), info.ModelLevelIndex);
    }
}

// Enlarges the panel, measures the area between two corner markers and asks the SDK to show an ad
// there. If no ad can be shown, the panel returns to its plain size. Runs from the timer set in
// OnShow.
void GameOverUI::ShowNativeAd() {
    InlandSdkTools* sdk = InlandSdkTools::Instance();
    GameADManager* ads = GameADManager::Instance();
    if (sdk == nullptr || ads == nullptr) {
        return;
    }
    PlacePanel(408.0F, 304.0F);
    const std::string_view kind = Name(info.Result == GameResult::Win ? NativeAdType::successNative
                                                                      : NativeAdType::failedNative);
    // The area between the corner markers, in screen pixels from the top left.
    const platform::Object* topLeft = Gobj_topLeft.Get();
    const platform::Object* bottomRight = Gobj_bottomRight.Get();
    const platform::Object* cameraObject = UIManager::Instance().UICamera();
    const platform::ScreenCamera* camera =
        cameraObject != nullptr ? cameraObject->GetComponent<platform::ScreenCamera>() : nullptr;
    // Stay zero when a marker or the camera is missing, and the size is passed on as zero.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    if (topLeft != nullptr && bottomRight != nullptr && camera != nullptr) {
        const platform::Vector2 a = camera->WorldToScreenPoint(topLeft->GetTransform().Position());
        const platform::Vector2 b =
            camera->WorldToScreenPoint(bottomRight->GetTransform().Position());
        x = static_cast<int>(a.x);
        // The camera counts y from the bottom and the ad from the top, so the value is flipped: on
        // a screen 1000 high, a marker at 700 gives 300.
        y = static_cast<int>(camera->ScreenSize().y - a.y);
        width = static_cast<int>(std::fabs(b.x - a.x));
        height = static_cast<int>(std::fabs(b.y - a.y));
    }
    sdk->SetNativeAdSize(width, height);
    if (ads->IncludeAD() && sdk->HasNative(kind)) {
        platform::Log::Info(
            fmt::format("调用原生广告成功大小以及范围为：{},{},{},{}", x, y, width, height));
        sdk->ShowNativeAd(kind, x, y, width, height);
        // Remembers that an ad is up, so that CloseNativeAd knows to hide it.
        nativeState = true;
        return;
    }
    platform::Log::Info(fmt::format("调用原生广告{}失败", kind));
    // 408 less 238 is 170, the same height and position that OnShow gave the panel.
    PlacePanel(408.0F - 238.0F, 176.0F);
}

// Handles both stages of the ad: removing the timer stops one that has not appeared yet, and the
// flag limits the hide call to one that has. A second call hides nothing.
void GameOverUI::CloseNativeAd() {
    Scheduler::Instance().RemoveTimer(platform::Callback(this, &GameOverUI::ShowNativeAd));
    if (nativeState) {
        nativeState = false;
        if (InlandSdkTools* sdk = InlandSdkTools::Instance()) {
            sdk->HideNativeAd();
        }
    }
}

// Ends the game stage, shows the game screen and then closes this one. The message, the ad cleanup
// and the choice of video still read members after the close, so closing must not destroy this
// object.
void GameOverUI::BtnEvnt_Sure() {
    if (GameLogic* logic = GameLogic::Instance()) {
        logic->GameState(GameStage::End);
    }
    UIManager& screens = UIManager::Instance();
    screens.ShowGameUI("GameUI");
    screens.CloseGameUI(NAME);
    MessageCenter::Instance().SendNotification(MessageID::GAME_BACKGAMEUI,
                                               {info.model, info.Result, info.Winner});
    CloseNativeAd();
    if (GameADManager* ads = GameADManager::Instance()) {
        ads->ShowInterstitialVideoAd(Name(info.Result == GameResult::Win
                                              ? InterstitialVideoAdType::successVideo
                                              : InterstitialVideoAdType::failedVideo));
    }
}

void GameOverUI::OnClose() {
    // A reveal still waiting would otherwise show the panel's parts again after the screen was
    // closed.
    if (platform::Scene* scene = ScreenNav::SceneOf(Tran_UIRoot.Get())) {
        scene->Routines().Stop(reveal_);
    }
    MessageCenter::Instance().SendNotification(MessageID::UI_GAME_BTN_HINT, {true});
}

// Both delayed calls refer to this object, so they have to be cancelled before it goes away.
void GameOverUI::OnDestory() {
    Scheduler::Instance().RemoveTimer(platform::Callback(this, &GameOverUI::ShowNativeAd));
    if (platform::Scene* scene = ScreenNav::SceneOf(Tran_UIRoot.Get())) {
        scene->Routines().Stop(reveal_);
    }
}

}  // namespace qipan
