/*
 * Runs the screen around the board: the clocks, the frame of the side to move, the bottom buttons,
 * the tips and the step to the result screen. GameLogic owns the game, and the handlers here look
 * it up anew on each call and do nothing with it when there is none. OnShow and the game-start
 * message both go through GameStart, which loads clocks and labels; moves then arrive as messages
 * that refresh the turn and keep the clock going. OnGameOver stores the outcome in info, and the
 * buttons that lead to the next level or strength later read it from there. OnInitialize hands out
 * callbacks that point at this screen, and OnDestory has to take them back.
 */
#include "screens/GameUI.h"

#include <fmt/format.h>

#include "Config/ConfigManager.h"
#include "app/frame/GlobalConst.h"
#include "app/frame/MessageID.h"
#include "board/ChessOperateManager.h"
#include "board/GameDrawManager.h"
#include "data/PlayerData.h"
#include "game/GameLogic.h"
#include "host/GameADManager.h"
#include "host/InlandSdkTools.h"
#include "media/HintService.h"
#include "media/SoundService.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/log/Logger.h"
#include "platform/system/ProductInfo.h"
#include "platform/ui/Text.h"
#include "platform/ui/WeakControls.h"
#include "screens/GameFileActions.h"
#include "screens/GameUIChessAids.h"
#include "screens/GameUILayout.h"
#include "screens/GameUIText.h"
#include "screens/HintManager.h"
#include "screens/MoveListUI.h"
#include "screens/ScreenNav.h"
#include "screens/UIManager.h"
#include "widgets/BoardFrame.h"
#include "widgets/ButtonListen.h"

namespace qipan {

// Splits seconds into hours, minutes and seconds: 3725 gives 3725 / 3600 = 1, 125 / 60 = 2 and
// 3725 % 60 = 5, so "01:02:05". Two digits are a minimum width, so 100 hours or more simply print
// wider.
std::string GameUI::ClockText(std::int32_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

// Turns a reported colour into the winner's. Only a loss swaps the colour: Lose with Black gives
// White, Win with Black stays Black. A colour that is neither Black nor White comes back
// unchanged.
ChessType GameUI::WinnerOf(GameResult result, ChessType reported) {
    if (result == GameResult::Lose) {
        if (reported == ChessType::Black) {
            return ChessType::White;
        }
        if (reported == ChessType::White) {
            return ChessType::Black;
        }
    }
    return reported;
}

// Null when no scene can be found for the screen's root, so each caller checks before it starts or
// stops a routine.
platform::RoutineRunner* GameUI::Routines() const {
    platform::Scene* scene = ScreenNav::SceneOf(Tran_UIRoot.Get());
    return scene != nullptr ? &scene->Routines() : nullptr;
}

// The base runs first because the steps below use the references to the buttons and the top bar.
void GameUI::OnInitialize(platform::Object* uiRoot) {
    GameUIBase::OnInitialize(uiRoot);
    BindingBtnEvent();
    SubscribeRewards();
    UIManager::ChangeTopPosition(Gobj_Top.Get());
    // The saved game keeps the clocks of every move.
    if (GameLogic* logic = GameLogic::Instance()) {
        // The lambda keeps a pointer to this screen and reads the clocks whenever it is called, so
        // GameLogic gets the current values and not those of now. OnDestory must clear it, or
        // GameLogic would keep calling into a screen that is gone.
        logic->SetClockSource([this] { return GameClocks{mCurTime, leftCurTime, rightCurTime}; });
    }
    AttachThinkingSign(uiRoot);
}

// Connects the sign that shows the computer is thinking. If the layout lacks the badge, the error
// is logged and thinking_ stays unset, which is why GameStart and NotificationHandle test it
// before use. A missing label is passed on as null.
void GameUI::AttachThinkingSign(platform::Object* uiRoot) {
    platform::Object* top = uiRoot != nullptr ? uiRoot->Find("CenterSize/Top") : nullptr;
    platform::Object* badge = top != nullptr ? top->Find("Thinking") : nullptr;
    if (badge == nullptr) {
        platform::Log::Error("GameUI: no thinking sign at CenterSize/Top/Thinking");
        return;
    }
    thinking_ = uiRoot->AddComponent<ThinkingSign>();
    const platform::Object* label = badge->Find("Text");
    thinking_->Setup(badge, label != nullptr ? label->GetComponent<platform::Text>() : nullptr,
                     top->Find("Player"), top->Find("oppPlayer"), [] {
                         const GameLogic* logic = GameLogic::Instance();
                         // The sign asks this each time instead of storing an answer, so it
                         // follows a new game or a change of sides without being set up again. If
                         // the player has Black, the computer is White and its card is the right
                         // one.
                         if (logic == nullptr || !logic->ComputerToMove()) {
                             return ThinkingSign::Card::None;
                         }
                         // The left card is Black's (the first to move).
                         return logic->PlayerChess() == ChessType::Black ? ThinkingSign::Card::Right
                                                                         : ThinkingSign::Card::Left;
                     });
}

// The handlers that need GameLogic fetch it at the click and not here, so the buttons can be bound
// before there is a game.
void GameUI::BindingBtnEvent() {
    ListenClick(Btn_Close, [this] { BtnEvnt_Close(); });
    ListenClick(Btn_Restart, [this] { BtnEvnt_Restart(); });
    ListenClick(Btn_TakeBack, [this] { BtnEvnt_TakeBack(); });
    ListenClick(Btn_Tip, [this] { BtnEvnt_Tip(); });
    ListenClick(Btn_Share, [this] { BtnEvnt_Share(); });
    ListenClick(Btn_Moves, [this] { BtnEvnt_Moves(); });
    ListenClick(Btn_Next, [this] { BtnEvnt_Next(); });
    ListenClick(Btn_NextDifficulty, [this] { BtnEvnt_NextDifficulty(); });
    ListenClick(Btn_MoreOne, [this] { BtnEvnt_MoreOne(); });
    ListenClick(Btn_Jump, [this] { BtnEvnt_Jump(); });
}

// These ids and the cases in NotificationHandle have to match: a case whose id is missing here is
// not asked for, and an id without a case falls to the default and does nothing.
std::optional<std::vector<std::uint32_t>> GameUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::GAME_START,
                                      MessageID::GAME_GAMEOVER,
                                      MessageID::GAME_BACKGAMEUI,
                                      MessageID::GAME_UPDATE_CHESS,
                                      MessageID::GAME_PRESSED_WHILE_THINKING,
                                      MessageID::GAME_BOARD_PRESSED,
                                      MessageID::GAME_CNCHESS_BOARD};
}

void GameUI::NotificationHandle(std::uint32_t msgID, const MessageContent& content) {
    switch (msgID) {
        case MessageID::GAME_START:
            GameStart();
            // Every new game plays with the in-game buttons, however it was
            // started (a game read from a file goes on from the move list).
            InGameRow();
            break;
        case MessageID::GAME_GAMEOVER:
            OnGameOver(content);
            break;
        case MessageID::GAME_BACKGAMEUI:
            UpdateBottomBtnState(content);
            break;
        case MessageID::GAME_UPDATE_CHESS:
            OnUpdateChess(content);
            break;
        case MessageID::GAME_PRESSED_WHILE_THINKING:
            // Absent when the layout has no thinking badge; the press is then ignored.
            if (thinking_ != nullptr) {
                thinking_->Pulse();
            }
            break;
        case MessageID::GAME_BOARD_PRESSED:
            // The banner over the board's middle leaves at the first press,
            // so that the stone or piece under the finger is never hidden.
            Show(Gobj_Start, false);
            break;
        case MessageID::GAME_CNCHESS_BOARD:
            OnCnChessBoard(content);
            break;
        default:
            break;
    }
}

// Does nothing without a game, since the arrangement depends on whether the rules play with stones
// or with pieces.
void GameUI::ApplyLayout() {
    GameLogic* logic = GameLogic::Instance();
    platform::Object* root = Tran_UIRoot.Get();
    if (logic == nullptr || root == nullptr) {
        return;
    }
    // The board moves when the game changes or the window is resized, so the
    // screen follows it at every show.
    BoardFrame::CoverBoard(Gobj_CenterSize.Get());
    GameUILayout::Arrange(*root, logic->Rules().PlaysWithStones());
}

void GameUI::OnShow(const MessageContent&) {
    // Drops a side left framed by a replay. Otherwise RefreshTurn would go on framing that side
    // instead of the one to move in the live game.
    framedSide_.reset();
    ApplyLayout();
    GameStart();
    if (GameDrawManager* board = GameDrawManager::Instance()) {
        board->SetGameBGState(true);
    }
    GameLogic* game = GameLogic::Instance();
    // The board's layer was hidden: a continued game's newest move is
    // marked again, and it opens without the start banner.
    if (game != nullptr) {
        // This follows SetGameBGState(true), so the board's layer is back before the marker is put
        // on it.
        game->ShowLastMove();
    }
    InGameRow();
    Show(Gobj_Start, game == nullptr || !game->Continued());
    SoundService::PlayerSound(GlobalConst::GAMEENTER, 1.0F, 1.0F);
    platform::RoutineRunner* routines = Routines();
    // A banner delay that is still pending is kept, so showing the screen twice in a row does not
    // leave two routines hiding the same banner.
    if (routines != nullptr && !routines->IsRunning(delyShow)) {
        delyShow = routines->Delay(
            kBannerSeconds,
            [this] {
                Show(Gobj_Start, false);
                delyShow = {};
            },
            Tran_UIRoot.Get());
    }
    RefreshTurn();
    RefreshCounts();
    // The badges show only when a rewarded video of their kind is offered.
    const GameLogic* logic = GameLogic::Instance();
    // Without a game, Network stands in as a mode that matches neither AI nor Level, so the tips
    // badge stays hidden.
    const GameModel model = logic != nullptr ? logic->GameModel() : GameModel::Network;
    // Two-player games show neither badge. The tips badge depends on a different video per mode:
    // "tips" against the computer, "skip" in a puzzle.
    Show(Gobj_TakeBackTimes, model != GameModel::Double && VideoOffered("regret"));
    Show(Gobj_TipsTimes, (model == GameModel::AI && VideoOffered("tips")) ||
                             (model == GameModel::Level && VideoOffered("skip")));
}

// Brings clocks, names, title and rule label in line with the current game. OnShow and the
// GAME_START message both call it, so it must bear being run twice for one game: it sets values
// instead of adding to them, and StartClock keeps a timer that already runs.
void GameUI::GameStart() {
    // Each game announces once more that its prepared tips are used up before the engine takes
    // over in LevelTip.
    dotTips = false;
    RefreshTakeBack();
    GameLogic* logic = GameLogic::Instance();
    // A continued game goes on from its saved clocks.
    const GameClocks clocks = logic != nullptr ? logic->StartClocks() : GameClocks{};
    // The clocks are set before the check for a missing game, so without one the screen shows its
    // default clocks and not those of the game before.
    mCurTime = clocks.total;
    leftCurTime = clocks.left;
    rightCurTime = clocks.right;
    RefreshClocks();
    StartClock();
    if (logic == nullptr) {
        return;
    }
    const bool stones = logic->Rules().PlaysWithStones();
    Show(Gobj_LeftBlack, stones);
    Show(Gobj_RightWhite, stones);
    // Gomoku shows the black stone on the left and the white one on the right. Chinese chess hides
    // all four stone pictures, as the pieces below take their place.
    if (!stones) {
        Show(Gobj_LeftWhite, false);
        Show(Gobj_RightBlack, false);
    }
    // In Chinese chess a piece of each side's colour stands in for the
    // stones: Red (the side that moves first) on the left.
    if (platform::Object* centre = Gobj_CenterSize.Get()) {
        for (const char* path : {"Top/Player/Piece", "Top/oppPlayer/Piece"}) {
            if (platform::Object* piece = centre->Find(path)) {
                piece->SetActive(!stones);
            }
        }
    }
    SideNames names =
        GameUIText::Sides(logic->GameModel(), logic->PlayerChess() == ChessType::Black);
    SetText(Txt_leftText, std::move(names.left));
    SetText(Txt_RightText, std::move(names.right));
    RefreshTurn();
    SetText(Txt_Title, GameUIText::Title(logic->TitleIndex(), logic->GameModel()));
    if (thinking_ != nullptr) {
        thinking_->SetWord(GameUIText::Thinking());
    }
    // Gomoku names the rule the engine plays this game by.
    const bool forbidden = logic->AI() != nullptr && logic->AI()->isForbiden;
    Show(Txt_RuleLabel, stones);
    SetText(Txt_RuleLabel, GameUIText::Rule(forbidden));
    // Takes down a check banner left from the previous game and stops its delay.
    ShowCheckBanner(false);
    GameUIChessAids::RefreshTrays(Gobj_CenterSize.Get(), logic);
}

// The button does not follow the game by itself, so this has to run after whatever changes the
// number of moves: a start, a move, a take-back.
void GameUI::RefreshTakeBack() {
    GameLogic* logic = GameLogic::Instance();
    platform::Button* button = Btn_TakeBack.Get();
    if (logic == nullptr || button == nullptr) {
        return;
    }
    button->SetInteractable(logic->CanTakeBack());
}

void GameUI::RefreshTurn() {
    GameLogic* logic = GameLogic::Instance();
    if (logic == nullptr) {
        return;
    }
    // The card of the side to move is framed, in Chinese chess as in Gomoku
    // (the left side, Black, plays Red there); a replay frames the side to
    // move of the position it shows. Once the game is over nobody is to move
    // and, outside a replay, neither card is framed.
    const GameStage stage = logic->GameState();
    // A replay side overrides the end of the game. With the stage at End and framedSide_ at White,
    // over is false and blackToMove is false, so the right card is framed; with framedSide_ empty,
    // over is true and both frames go out.
    const bool over =
        !framedSide_.has_value() && (stage == GameStage::GotoEnd || stage == GameStage::End);
    const bool blackToMove = framedSide_.value_or(logic->CurChessTurn()) == ChessType::Black;
    Show(Gobj_LeftChoose, !over && blackToMove);
    Show(Gobj_RightChoose, !over && !blackToMove);
}

// Given a title, it dresses the cards for a game other than the one being played: colour names, no
// clocks, no rule label. Without a title it restores the live game's texts and puts the names back
// at their heights.
void GameUI::ShowOtherGame(std::optional<std::string> title) {
    GameLogic* logic = GameLogic::Instance();
    if (logic == nullptr) {
        return;
    }
    const bool stones = logic->Rules().PlaysWithStones();
    const bool other = title.has_value();
    SideNames names =
        other ? GameUIText::Colours(!stones)
              : GameUIText::Sides(logic->GameModel(), logic->PlayerChess() == ChessType::Black);
    SetText(Txt_leftText, std::move(names.left));
    SetText(Txt_RightText, std::move(names.right));
    SetText(Txt_Title,
            other ? std::move(*title) : GameUIText::Title(logic->TitleIndex(), logic->GameModel()));
    Show(Txt_leftTime, !other);
    Show(Txt_RightTime, !other);
    Show(Txt_RuleLabel, !other && stones);
    // Without their clocks the names stand in the middle of their cards.
    const std::array<platform::Text*, 2> texts{Txt_leftText.Get(), Txt_RightText.Get()};
    std::array<platform::RectTransform*, 2> rects{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        rects[i] = texts[i] != nullptr ? texts[i]->GetObject().GetRectTransform() : nullptr;
        // Both names must have a rectangle before either is moved, so the two cards never end up
        // at different heights through one missing text.
        if (rects[i] == nullptr) {
            return;
        }
    }
    // The heights are stored on the first titled call only. Say the names stand at 18: that is
    // saved and they move to 0. A second title finds them at 0 and must not store that, or the
    // restore would leave them in the middle.
    if (other && !sideNameHeights_) {
        sideNameHeights_ = {rects[0]->AnchoredPosition().y, rects[1]->AnchoredPosition().y};
    }
    // A restore with no titled call before it has nothing to put back.
    if (!sideNameHeights_) {
        return;
    }
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const platform::Vector2 at = rects[i]->AnchoredPosition();
        rects[i]->SetAnchoredPosition({at.x, other ? 0.0F : (*sideNameHeights_)[i]});
    }
    // Forgetting the heights lets the next titled call read them afresh, in case the layout has
    // changed in between.
    if (!other) {
        sideNameHeights_.reset();
    }
}

// An empty side gives the frame back to the live game's turn.
void GameUI::FrameSideToMove(std::optional<ChessType> side) {
    framedSide_ = side;
    RefreshTurn();
}

void GameUI::RefreshClocks() {
    SetText(Txt_leftTime, ClockText(leftCurTime));
    SetText(Txt_RightTime, ClockText(rightCurTime));
}

// The counts live in PlayerData and the labels are only a copy, so each place that spends or earns
// one calls this afterwards.
void GameUI::RefreshCounts() {
    PlayerData* data = PlayerData::Instance();
    if (data == nullptr) {
        return;
    }
    SetText(Txt_TakeBackTimes, std::to_string(data->GetFreeBackTimes()));
    SetText(Txt_TipsTimes, std::to_string(data->GetFreeTipsTimes()));
}

// The row while a game is played; UpdateBottomBtnState sets the one for after it. Every button
// both of them touch is set explicitly, so the result does not depend on which row was there
// before.
void GameUI::InGameRow() {
    Show(Btn_Tip, true);
    Show(Btn_TakeBack, true);
    Show(Btn_MoreOne, false);
    Show(Btn_Next, false);
    Show(Btn_NextDifficulty, false);
    Show(Btn_Jump, false);
    ArrangeBottomRow();
}

// Both callers run this after their last Show, so that the row is arranged for the buttons that
// are visible in the end.
void GameUI::ArrangeBottomRow() {
    platform::Object* centre = Gobj_CenterSize.Get();
    GameUILayout::ArrangeRow(centre != nullptr ? centre->Find("Bottom") : nullptr);
}

// Can be called on every move: while the timer runs it returns at once, since a second timer would
// make the clocks count double.
void GameUI::StartClock() {
    platform::RoutineRunner* routines = Routines();
    if (routines == nullptr || routines->IsRunning(curTimer)) {
        return;
    }
    curTimer = routines->Repeat(
        1.0, [this] { Tick(); }, platform::RoutineRunner::kForever, Tran_UIRoot.Get());
}

// Only the timer ends; the counted seconds stay, and OnGameOver still reads them after this call.
void GameUI::StopClock() {
    if (platform::RoutineRunner* routines = Routines()) {
        routines->Stop(curTimer);
    }
    curTimer = {};
}

// One call is one second. The total and exactly one side advance: from total 10, left 6, right 4
// with Black to move it goes to 11, 7, 4. Without a game the second goes to the right side.
void GameUI::Tick() {
    ++mCurTime;
    GameLogic* logic = GameLogic::Instance();
    if (logic != nullptr && logic->CurChessTurn() == ChessType::Black) {
        ++leftCurTime;
    } else {
        ++rightCurTime;
    }
    RefreshClocks();
}

// Only whether there is content matters here, not what it holds. Restarting the clock at a move
// sets it going again if it had been stopped.
void GameUI::OnUpdateChess(const MessageContent& content) {
    if (content.empty()) {
        return;
    }
    RefreshTakeBack();
    RefreshTurn();
    StartClock();
}

void GameUI::OnCnChessBoard(const MessageContent& content) {
    RefreshTakeBack();
    RefreshTurn();
    GameUIChessAids::RefreshTrays(Gobj_CenterSize.Get(), GameLogic::Instance());
    // The first item says whether a side is in check. If it is missing, that counts as no check,
    // and a banner still showing is taken down.
    const bool* check = ContentAt<bool>(content, 0);
    ShowCheckBanner(check != nullptr && *check);
}

void GameUI::ShowCheckBanner(bool show) {
    platform::RoutineRunner* routines = Routines();
    if (routines != nullptr) {
        // The old delay is stopped first. If a second check came while the first banner was up,
        // the first delay would otherwise hide the new banner before its time was over.
        routines->Stop(checkBanner_);
    }
    checkBanner_ = {};
    Show(Gobj_Check, show);
    if (!show || routines == nullptr) {
        return;
    }
    checkBanner_ = routines->Delay(
        kCheckBannerSeconds,
        [this] {
            Show(Gobj_Check, false);
            checkBanner_ = {};
        },
        Tran_UIRoot.Get());
}

// Gathers the outcome and opens the screen that shows it. The message holds the mode, the result
// and a colour, in that order; an item that is missing leaves the default of SettlementInfo in
// place. The clock stops first, so the time that is reported no longer grows.
void GameUI::OnGameOver(const MessageContent& content) {
    StopClock();
    // Nobody is to move any more.
    Show(Gobj_LeftChoose, false);
    Show(Gobj_RightChoose, false);
    // A finished game is not continued.
    if (GameLogic* over = GameLogic::Instance()) {
        over->DropSavedGame();
    }
    ShowCheckBanner(false);
    // A quick game can end while the start banner still shows; the result
    // picture takes its place.
    Show(Gobj_Start, false);
    GameLogic* logic = GameLogic::Instance();
    SettlementInfo next;
    next.ModelLevelIndex = logic != nullptr ? logic->ModelLevelIndex() : 0;
    if (const GameModel* model = ContentAt<GameModel>(content, 0)) {
        next.model = *model;
    }
    if (const GameResult* result = ContentAt<GameResult>(content, 1)) {
        next.Result = *result;
    }
    // A draw has no winner, so its colour is not read and Winner keeps its default.
    if (next.Result != GameResult::Draw) {
        if (const ChessType* colour = ContentAt<ChessType>(content, 2)) {
            next.Winner = *colour;
        }
        // In a two-player game the colour is turned into the winner's before the steps are
        // counted: Lose with Black makes White the winner, and Step then counts White's moves.
        if (next.model == GameModel::Double) {
            next.Winner = WinnerOf(next.Result, next.Winner);
        }
    }
    next.UseTime = mCurTime;
    if (logic != nullptr) {
        next.End = logic->Rules().LastEnd();
    }
    if (logic != nullptr) {
        // Against the computer and in puzzles the steps are the player's own, won or lost. A
        // network game sets none.
        if (next.model == GameModel::AI || next.model == GameModel::Level) {
            next.Step = logic->GetStepByChessType(logic->PlayerChess());
        } else if (next.model == GameModel::Double) {
            next.Step = logic->GetStepByChessType(next.Winner);
        }
    }
    // Kept beyond this call: BtnEvnt_Next and BtnEvnt_NextDifficulty take the mode and the level
    // from it.
    info = next;
    // A puzzle ends on its star card; the other modes on the result screen.
    const char* result = info.model == GameModel::Level ? "SettlementUI" : "GameOverUI";
    UIManager::Instance().ShowGameUI(result, {info});
    // The result screen is what leads on from here, so a failure to open is reported instead of
    // leaving the player on a finished board without a word.
    if (!UIManager::Instance().IsTheUIShowing(result)) {
        ScreenNav::CannotOpen(result);
    }
}

// Chooses the buttons for a finished game when the player is back at the board. The message begins
// with mode and result, like the one for game over; if either is missing, the row stays as it is.
void GameUI::UpdateBottomBtnState(const MessageContent& content) {
    GameLogic* logic = GameLogic::Instance();
    const GameModel* model = ContentAt<GameModel>(content, 0);
    const GameResult* result = ContentAt<GameResult>(content, 1);
    if (logic == nullptr || model == nullptr || result == nullptr) {
        return;
    }
    const std::uint32_t index = logic->ModelLevelIndex();
    ConfigManager& config = ConfigManager::Instance();
    // The division gives the chapter of the current level, and the 1 leads to the following one.
    // If SMALLLEVEL_MAXCOUNT were 10000, level 20015 would give 2 + 1 = 3.
    const std::uint32_t nextChapter = index / GlobalConst::SMALLLEVEL_MAXCOUNT + 1;
    const auto chapter =
        config.BigLevelData != nullptr ? config.BigLevelData->GetData(nextChapter) : nullptr;
    // True when this very level is the one that opens the next chapter. The flag outlives the
    // call, as BtnEvnt_Next uses it to choose between the next level and the next chapter.
    needGoNextBigLv = chapter != nullptr && chapter->UnlockLevel == index;
    bool nextAvailable = false;
    if (*model == GameModel::Level) {
        PlayerData* data = PlayerData::Instance();
        const bool stars = data != nullptr && data->GetLevelData(index) > 0;
        // The next level must exist and this one must have earned stars. The level that opens a
        // new chapter passes without either, since it may be the last of its own chapter.
        nextAvailable = (config.SmallLevelData != nullptr &&
                         config.SmallLevelData->GetData(index + 1) != nullptr && stars) ||
                        needGoNextBigLv;
    } else if (*model == GameModel::AI) {
        nextAvailable =
            config.AILevelData != nullptr && config.AILevelData->GetData(index + 1) != nullptr;
    }
    Show(Btn_Tip, false);
    Show(Btn_TakeBack, false);
    Show(Btn_MoreOne, true);
    // Going on needs a win in both modes. Skipping needs a lost puzzle and an existing next
    // chapter, so it does not appear in the last one.
    Show(Btn_NextDifficulty,
         *model == GameModel::AI && *result == GameResult::Win && nextAvailable);
    Show(Btn_Next, *model == GameModel::Level && nextAvailable && *result == GameResult::Win);
    Show(Btn_Jump, *model == GameModel::Level && *result == GameResult::Lose && chapter != nullptr);
    ArrangeBottomRow();
}

// All conditions must hold, and without an advertisement manager the answer is false. Callers
// treat false as no limit: tips and take-backs are then given without touching the free counts.
bool GameUI::VideoOffered(const char* kind) const {
    GameADManager* ads = GameADManager::Instance();
    return ads != nullptr && ads->IncludeAD() && ads->HasAwardVideoAD(kind) && ads->IncentiveAd();
}

// Returns before any reward is known. The reward comes through the subscriptions made in
// SubscribeRewards.
void GameUI::PlayVideo(const char* kind) {
    if (GameADManager* ads = GameADManager::Instance()) {
        ads->PlayAwardVideo(kind);
    }
}

void GameUI::SubscribeRewards() {
    GameADManager* ads = GameADManager::Instance();
    if (ads == nullptr) {
        return;
    }
    // The tokens live as long as this screen: a screen the menus destroyed
    // hears no more results, and the one built after it hears each once.
    rewardTokens_.clear();
    // All three handlers hear every finished video and compare the kind themselves, so a "tips"
    // reward passes through OnRegret and OnSkip without effect.
    rewardTokens_.push_back(ads->eventAwardVideoCallBack.Subscribe(
        [this](const std::string& kind) { OnRegret(kind); }));
    rewardTokens_.push_back(
        ads->eventAwardVideoCallBack.Subscribe([this](const std::string& kind) { OnTips(kind); }));
    rewardTokens_.push_back(
        ads->eventAwardVideoCallBack.Subscribe([this](const std::string& kind) { OnSkip(kind); }));
}

// The video earns one more take-back but does not perform it: the player presses the button again,
// and that press spends it. OnTips works the same way.
void GameUI::OnRegret(const std::string& kind) {
    PlayerData* data = PlayerData::Instance();
    if (kind != "regret" || data == nullptr) {
        return;
    }
    data->AddFreeBackTimes();
    RefreshCounts();
    HintService::ShowConstStringHint(kRegretRewardHint);
}

void GameUI::OnTips(const std::string& kind) {
    PlayerData* data = PlayerData::Instance();
    if (kind != "tips" || data == nullptr) {
        return;
    }
    data->AddFreeTipsTimes();
    RefreshCounts();
    HintService::ShowConstStringHint(kTipsRewardHint);
}

void GameUI::OnSkip(const std::string& kind) {
    GameLogic* logic = GameLogic::Instance();
    // The mode is checked again because the result comes some time after the press, and the
    // current game may no longer be a puzzle.
    if (kind != "skip" || logic == nullptr || logic->GameModel() != GameModel::Level) {
        return;
    }
    SkipLevel();
}

// Works only while a game is running and, outside two-player games, only on the player's own turn.
// With no video offered a take-back costs nothing; otherwise it uses up a free one, and once those
// are gone the box offers the video.
void GameUI::BtnEvnt_TakeBack() {
    GameLogic* logic = GameLogic::Instance();
    if (logic == nullptr || logic->GameState() != GameStage::During) {
        return;
    }
    if (logic->CurChessTurn() != logic->PlayerChess() && logic->GameModel() != GameModel::Double) {
        return;
    }
    PlayerData* data = PlayerData::Instance();
    const auto takeBack = [logic] { logic->TakeBack(); };
    if (!VideoOffered("regret")) {
        takeBack();
    } else if (data != nullptr &&
               (logic->GameModel() == GameModel::Double || data->GetFreeBackTimes() > 0)) {
        takeBack();
        data->UseFreeBack();
        RefreshCounts();
    } else {
        HintManager::Instance().ShowMessageBox(
            MessageBoxType::YesAndNo, 0, 17, [] { PlayVideo("regret"); }, {}, 15, 16);
    }
    // Runs on all three paths, since the take-back may have removed the last move and changed the
    // side to move.
    RefreshTakeBack();
    RefreshTurn();
}

void GameUI::EngineTip() {
    GameLogic* logic = GameLogic::Instance();
    ChessOperateManager* input = ChessOperateManager::Instance();
    if (logic == nullptr || input == nullptr) {
        return;
    }
    input->ClearData();
    // A Gomoku hint marks its cell; a Chinese chess hint plays its move.
    platform::WeakRef<ChessOperateManager> target(input);
    logic->Tip([target](platform::Object* cell) {
        if (ChessOperateManager* operate = target.Get()) {
            operate->SetTipPos(cell);
        }
    });
}

// Decides who gives the tip and whether it costs a free one. The guards come first, so that a
// press which cannot lead to a tip spends nothing. Unlike a take-back, a tip is also allowed
// before the first move.
void GameUI::BtnEvnt_Tip() {
    GameLogic* logic = GameLogic::Instance();
    ChessOperateManager* input = ChessOperateManager::Instance();
    if (logic == nullptr || input == nullptr) {
        return;
    }
    const GameStage stage = logic->GameState();
    if (stage != GameStage::Start && stage != GameStage::During) {
        return;
    }
    if (logic->CurChessTurn() != logic->PlayerChess() && logic->GameModel() != GameModel::Double) {
        return;
    }
    // A tip still visible on the board is not asked for again, so a double press does not pay
    // twice.
    if (platform::Object* tip = input->TipPos.Get(); tip != nullptr && tip->ActiveSelf()) {
        return;
    }
    if (logic->AutoPlay()) {
        return;
    }
    // A puzzle gives its prepared tips first; in every other mode the tip is
    // the engine's. With a "tips" video offered the free tips are spent, and
    // refilled by watching one.
    const bool level = logic->GameModel() == GameModel::Level;
    PlayerData* data = PlayerData::Instance();
    // Without a video on offer tips are unlimited, and so they are when there is no player data to
    // count them in.
    if (!VideoOffered("tips") || data == nullptr) {
        if (level) {
            LevelTip();
        } else {
            EngineTip();
        }
        return;
    }
    if (logic->GameModel() == GameModel::Double || (data->GetFreeTipsTimes() > 0 && !level)) {
        EngineTip();
        data->UseFreeTips();
        RefreshCounts();
        return;
    }
    // Only puzzles get this far with free tips left: two-player games and the other modes with a
    // free tip returned above. With none left, the box below offers the video.
    if (data->GetFreeTipsTimes() > 0) {
        // A puzzle spends a free tip only when it gives one.
        if (LevelTip()) {
            data->UseFreeTips();
            RefreshCounts();
        }
        return;
    }
    HintManager::Instance().ShowMessageBox(
        MessageBoxType::YesAndNo, 0, 17, [] { PlayVideo("tips"); }, {}, 15, 16);
}

// Whether the puzzle's prepared tips can still be given. The two games track this differently:
// Gomoku looks at the stage and the stones played, Chinese chess at a tip counter.
bool GameUI::LevelTipAvailable() const {
    const GameLogic* logic = GameLogic::Instance();
    if (logic == nullptr) {
        return false;
    }
    if (logic->GameType() == GameType::Gomoku) {
        // Before the first stone, or back at the layout with every stone
        // played taken back.
        const GameStage stage = logic->GameState();
        return stage == GameStage::Start ||
               (stage == GameStage::During && logic->PlayedStones() == 0);
    }
    // Until the player moves a piece by hand.
    return logic->CnChessTipsCount() > kHandMoved;
}

// Returns true when a tip was requested and false when only the message box was opened or
// something needed is absent. BtnEvnt_Tip relies on this to spend a free tip only on true.
bool GameUI::LevelTip() {
    GameLogic* logic = GameLogic::Instance();
    ChessOperateManager* input = ChessOperateManager::Instance();
    if (logic == nullptr || input == nullptr) {
        return false;
    }
    if (LevelTipAvailable()) {
        input->ClearData();
        if (logic->GameType() == GameType::Gomoku) {
            platform::WeakRef<ChessOperateManager> target(input);
            logic->TipChessInLevel([target](platform::Object* cell) {
                if (ChessOperateManager* operate = target.Get()) {
                    operate->SetLevelTips(cell);
                }
            });
        } else {
            logic->TipCnChessInLevel();
        }
        return true;
    }
    // Set once the player has confirmed the box below. From then on in this game the engine
    // answers, and such a tip counts as given.
    if (dotTips) {
        EngineTip();
        return true;
    }
    // The prepared tips are gone: the box says so once, and from then on
    // the engine tips. Its one button reads "Got it" in both games.
    HintManager::Instance().ShowMessageBox(
        MessageBoxType::Yes, 0, kLevelTipsGone, [this] { SetTipsState(); }, {}, kGotIt, kGotIt);
    return false;
}

// Runs from the box's button and gives no tip itself; the next press on the tip button reaches the
// engine.
void GameUI::SetTipsState() {
    dotTips = true;
}

// The Wait stage refuses a restart with a hint. A finished game, or one without moves, restarts
// without a question.
void GameUI::BtnEvnt_Restart() {
    GameLogic* logic = GameLogic::Instance();
    if (logic == nullptr) {
        return;
    }
    if (logic->GameState() == GameStage::Wait) {
        HintService::ShowConstStringHint(HintService::kWaitHint);
        return;
    }
    if (InProgress()) {
        // A game under way is thrown away only when the player says so.
        HintManager::Instance().ShowMessageBox(
            MessageBoxType::YesAndNo, 0, kAskRestart, [this] { RestartNow(); }, {}, 15, 16);
        return;
    }
    RestartNow();
}

bool GameUI::InProgress() {
    const GameLogic* logic = GameLogic::Instance();
    if (logic == nullptr || logic->GameState() != GameStage::During) {
        return false;
    }
    // A game whose every move was taken back has nothing to lose; a
    // puzzle's own stones or pieces are no move of the player's.
    return logic->Record().MoveCount() > 0;
}

// Also runs from the message box, some time after the press, so the game and its stage are looked
// up again here.
void GameUI::RestartNow() {
    GameLogic* logic = GameLogic::Instance();
    if (logic == nullptr) {
        return;
    }
    RefreshTakeBack();
    mCurTime = 0;
    leftCurTime = 0;
    rightCurTime = 0;
    RefreshClocks();
    const GameStage stage = logic->GameState();
    // In any other stage only the clocks are reset and the game itself is left alone.
    if (stage == GameStage::End || stage == GameStage::During) {
        if (ChessOperateManager* input = ChessOperateManager::Instance()) {
            input->ClearData();
        }
        logic->RestartGame();
        InGameRow();
    }
}

// Guards leaving as BtnEvnt_Restart guards restarting: a hint in the Wait stage, a question when
// moves would be lost.
void GameUI::BtnEvnt_Close() {
    GameLogic* logic = GameLogic::Instance();
    if (logic == nullptr) {
        return;
    }
    if (logic->GameState() == GameStage::Wait) {
        HintService::ShowConstStringHint(HintService::kWaitHint);
        return;
    }
    if (InProgress()) {
        HintManager::Instance().ShowMessageBox(
            MessageBoxType::YesAndNo, 0, kAskLeave, [this] { LeaveNow(); }, {}, 15, 16);
        return;
    }
    LeaveNow();
}

// The order matters: hide the saved game, open the menu, unhide it, and only then drop it.
// Dropping it first would lose the saved copy of a game that goes on because the menu did not
// open.
void GameUI::LeaveNow() {
    GameLogic* logic = GameLogic::Instance();
    if (logic == nullptr) {
        return;
    }
    // A game the player leaves is not continued: the menu it returns to
    // sees no saved game while it opens. The stored copy goes only once the
    // player has left; should the menu fail to open, the game goes on and
    // stays kept.
    logic->HideSavedGame(true);
    // The screen the mode came from; the game screen stays when it cannot open.
    bool left = true;
    switch (logic->GameModel()) {
        case GameModel::AI:
            left = ScreenNav::Go("ModelAIUI", NAME);
            break;
        case GameModel::Double:
            left = ScreenNav::Go(ScreenNav::GameMenu(), NAME);
            break;
        case GameModel::Level:
            // The level list gets the chapter as its argument, found by the same division as in
            // UpdateBottomBtnState but without the 1, so it opens at the chapter just played.
            left =
                ScreenNav::Go("SmallLevelUI", NAME,
                              {static_cast<std::uint32_t>(
                                  logic->ModelLevelIndex() /
                                  static_cast<std::uint32_t>(GlobalConst::SMALLLEVEL_MAXCOUNT))});
            break;
        case GameModel::Network:
            // There is no menu to open here, so nothing can fail and left stays true.
            UIManager::Instance().CloseGameUI(NAME);
            break;
    }
    // Comes before the check of left, so that the saved game is visible again also when the player
    // stays.
    logic->HideSavedGame(false);
    if (!left) {
        return;
    }
    logic->DropSavedGame();
    if (ChessOperateManager* input = ChessOperateManager::Instance()) {
        input->ClearData();
    }
}

void GameUI::BtnEvnt_Moves() {
    UIManager::Instance().ShowGameUI(MoveListUI::NAME);
}

void GameUI::BtnEvnt_Share() {
    InlandSdkTools* sdk = InlandSdkTools::Instance();
    if (sdk == nullptr) {
        return;
    }
    if (!sdk->HasHost()) {
        // No phone host to share through (the desktop): the game goes on the
        // clipboard as the move list's Copy puts it there, and the hint says so.
        if (const GameLogic* logic = GameLogic::Instance()) {
            const GameRecord record = logic->Record();
            // Passing the full move count copies the whole game and not just a part of it.
            GameFileActions().Copy(record, record.MoveCount(),
                                   ScreenNav::SceneOf(Tran_UIRoot.Get()));
        }
        return;
    }
    sdk->SetShareCallBack([] { platform::Log::Info("分享成功！！！"); });
    sdk->Share(std::string(platform::ProductName()));
}

// The strength comes from info, the game that just ended, plus one. The button shows only after
// UpdateBottomBtnState has found that entry in the configuration.
void GameUI::BtnEvnt_NextDifficulty() {
    GameLogic* logic = GameLogic::Instance();
    if (logic == nullptr) {
        return;
    }
    logic->EnterGame(info.model, info.ModelLevelIndex + 1);
    InGameRow();
}

void GameUI::BtnEvnt_Next() {
    GameLogic* logic = GameLogic::Instance();
    if (logic == nullptr) {
        return;
    }
    const std::uint32_t index = info.ModelLevelIndex;
    // Within a chapter the next level is index + 1. For a new chapter the remainder is taken off
    // first: were SMALLLEVEL_MAXCOUNT 10000, level 20015 would become 20015 - 15 + 10001 = 30001.
    const std::uint32_t next =
        needGoNextBigLv ? index - index % GlobalConst::SMALLLEVEL_MAXCOUNT + 10001 : index + 1;
    logic->EnterGame(info.model, next);
    InGameRow();
    RefreshTurn();
}

// Restarts without asking, as the button is shown only after a game has ended and no moves are at
// stake.
void GameUI::BtnEvnt_MoreOne() {
    if (GameLogic* logic = GameLogic::Instance()) {
        logic->RestartGame();
    }
    InGameRow();
}

void GameUI::BtnEvnt_Jump() {
    GameLogic* logic = GameLogic::Instance();
    if (logic == nullptr) {
        return;
    }
    // A "skip" video offered: the skip waits for the video.
    if (VideoOffered("skip")) {
        HintManager::Instance().ShowMessageBox(
            MessageBoxType::YesAndNo, 0, 24, [] { PlayVideo("skip"); }, {}, 15, 16);
    } else {
        SkipLevel();
    }
    if (InlandSdkTools* sdk = InlandSdkTools::Instance()) {
        sdk->LevelFail(logic->BigLevel(), logic->ModelLevelIndex());
    }
}

// Reached straight from BtnEvnt_Jump when no video is offered, otherwise from OnSkip once the
// video has been watched.
void GameUI::SkipLevel() {
    GameLogic* logic = GameLogic::Instance();
    PlayerData* data = PlayerData::Instance();
    if (logic == nullptr || data == nullptr) {
        return;
    }
    const std::uint32_t index = logic->ModelLevelIndex();
    ConfigManager& config = ConfigManager::Instance();
    const auto chapter =
        config.BigLevelData != nullptr
            ? config.BigLevelData->GetData(index / GlobalConst::SMALLLEVEL_MAXCOUNT + 1)
            : nullptr;
    // Worked out again instead of trusting the value from UpdateBottomBtnState, because the
    // current level is read anew here too.
    needGoNextBigLv = chapter != nullptr && chapter->UnlockLevel == index;
    // Stored before the next level starts. UpdateBottomBtnState reads the same entry and wants
    // more than 0, so a skipped level counts as passed.
    data->SetLevelData(index, 3);
    const std::uint32_t next =
        needGoNextBigLv ? index - index % GlobalConst::SMALLLEVEL_MAXCOUNT + 10001 : index + 1;
    logic->EnterGame(GameModel::Level, next);
    InGameRow();
    RefreshTurn();
}

// Undoes what OnShow set up: the board's background goes off along with its shadow and last-move
// marker, the clock stops, and the game is told that it is being left. The callbacks stay, since
// the screen may be shown again.
void GameUI::OnClose() {
    if (GameDrawManager* board = GameDrawManager::Instance()) {
        board->ClearShadow();
        board->SetGameBGState(false);
        if (platform::Object* marker = board->ObjLastChoosePoint.Get()) {
            marker->SetActive(false);
        }
    }
    StopClock();
    if (GameLogic* logic = GameLogic::Instance()) {
        logic->LeaveGame();
    }
}

// Takes back what still points at this screen: the reward subscriptions, the clock source and the
// routines. Their lambdas hold this, so one left behind would run on a destroyed object.
void GameUI::OnDestory() {
    rewardTokens_.clear();
    if (GameLogic* logic = GameLogic::Instance()) {
        logic->SetClockSource({});
    }
    StopClock();
    if (platform::RoutineRunner* routines = Routines()) {
        routines->Stop(delyShow);
        routines->Stop(checkBanner_);
    }
}

}  // namespace qipan
