// GameUI: the frame around the board while a game is played: both sides
// with their clocks, whose turn it is, the title, and the in-game actions
// (leave, restart, share, take back, tip) and, after a game, play again and
// next strength. It drives the game flow (GameLogic) and listens, while
// showing, to GAME_START, GAME_GAMEOVER, GAME_BACKGAMEUI and
// GAME_UPDATE_CHESS. At game over it fills a SettlementInfo and opens the
// result screen.
//
// The winner of a two-player game is derived from the result: the game flow
// reports the first side's colour with Win or Lose, so a Lose means the
// other side won; the result picture and the step count follow the side
// that actually won.
//
// Take-backs and tips spend free counters only when the host offers a
// rewarded video of the kind; no host offers one on the desktop, so both are
// free and the counters stay as stored. The video results reach the screen
// through subscriptions it holds for its life (refills and the skip).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/frame/GameType.h"
#include "host/HostEvent.h"
#include "platform/core/RoutineRunner.h"
#include "screens/GameUIBase.h"
#include "screens/SettlementInfo.h"
#include "widgets/ThinkingSign.h"

namespace qipan {

class GameUI : public GameUIBase {
public:
    static constexpr const char* NAME = "GameUI";
    static constexpr double kBannerSeconds = 2.0;
    // How long the Chinese chess check banner stays.
    static constexpr double kCheckBannerSeconds = 1.5;
    // The hints after a take-back and a tip video.
    static constexpr std::uint32_t kRegretRewardHint = 19;
    static constexpr std::uint32_t kTipsRewardHint = 20;
    // String rows of the box shown when a puzzle's prepared tips are gone.
    static constexpr std::uint32_t kLevelTipsGone = 26;
    static constexpr std::uint32_t kGotIt = 27;
    // The Chinese chess replay cursor once the player moved a piece by hand.
    static constexpr std::int32_t kHandMoved = -10000;

    void OnInitialize(platform::Object* uiRoot) override;
    void OnShow(const MessageContent& paras) override;
    void OnClose() override;
    void OnDestory() override;
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override;

    // Back (and Escape) and Restart ask first while a game is under way.
    void BtnEvnt_Close();
    void BtnEvnt_Restart();
    static constexpr std::uint32_t kAskLeave = 265;
    static constexpr std::uint32_t kAskRestart = 266;
    void BtnEvnt_TakeBack();
    void BtnEvnt_Tip();
    void BtnEvnt_Share();
    // Opens the move list over the game.
    void BtnEvnt_Moves();
    void BtnEvnt_Next();
    void BtnEvnt_NextDifficulty();
    void BtnEvnt_MoreOne();
    void BtnEvnt_Jump();
    // The player agreed to engine tips once the puzzle's tips are gone.
    void SetTipsState();
    bool DotTips() const { return dotTips; }

    // "{0:D2}:{1:D2}:{2:D2}" of hours, minutes and seconds.
    static std::string ClockText(std::int32_t seconds);
    // The side that won a game reported as [result, colour of the first side].
    static ChessType WinnerOf(GameResult result, ChessType reported);

    const SettlementInfo& Info() const { return info; }
    std::int32_t CurTime() const { return mCurTime; }
    // The side cards frame `side` (a replayed position's side to move)
    // instead of the live game's, until called with none.
    void FrameSideToMove(std::optional<ChessType> side);
    // The title names `title` (another game the move list shows, one read
    // from a file) instead of the game in play, and the side cards name the
    // colours without clocks; the rule line is hidden meanwhile (such a
    // game carries no players, clocks or rule). With none, the game in
    // play's title, sides, clocks and rule line come back.
    void ShowOtherGame(std::optional<std::string> title);

private:
    // A game that has begun and not ended (moves were made).
    static bool InProgress();
    void LeaveNow();
    void RestartNow();
    void BindingBtnEvent();
    // Frames the board of the current game (once per game kind).
    void ApplyLayout();
    void GameStart();
    void OnGameOver(const MessageContent& content);
    void UpdateBottomBtnState(const MessageContent& content);
    void OnUpdateChess(const MessageContent& content);
    // Chinese chess: a move, take-back or set-up was drawn.
    void OnCnChessBoard(const MessageContent& content);
    void ShowCheckBanner(bool show);
    void RefreshTakeBack();
    void RefreshTurn();
    void RefreshClocks();
    void RefreshCounts();
    void InGameRow();
    // Centres the visible buttons of the bottom row.
    void ArrangeBottomRow();
    void StartClock();
    void StopClock();
    void Tick();
    // A rewarded video of the kind is offered: the host has ads, a video is
    // ready and the offers are switched on.
    bool VideoOffered(const char* kind) const;
    static void PlayVideo(const char* kind);
    void SubscribeRewards();
    void OnRegret(const std::string& kind);
    void OnTips(const std::string& kind);
    void OnSkip(const std::string& kind);
    // Records the level as won and starts the next one (the next chapter's
    // first when this level unlocks it).
    void SkipLevel();
    void EngineTip();
    // The puzzle rule: the prepared tip while it is available, else the
    // engine's once agreed to, else the box that asks; whether a tip was given.
    bool LevelTip();
    bool LevelTipAvailable() const;
    platform::RoutineRunner* Routines() const;
    // The sign over the computer's card while it is to move.
    void AttachThinkingSign(platform::Object* uiRoot);

    std::int32_t mCurTime = 0;
    std::int32_t leftCurTime = 0;
    std::int32_t rightCurTime = 0;
    platform::RoutineHandle curTimer;
    bool needGoNextBigLv = false;
    platform::RoutineHandle delyShow;
    platform::RoutineHandle checkBanner_;
    bool dotTips = false;
    // The side a replay frames in place of the live game's.
    std::optional<ChessType> framedSide_;
    // The side names' heights in their cards, kept while another game's
    // cards show the names alone (centred, without the clocks).
    std::optional<std::array<float, 2>> sideNameHeights_;
    SettlementInfo info;
    ThinkingSign* thinking_ = nullptr;
    std::vector<HostEvent<const std::string&>::Token> rewardTokens_;
};

}  // namespace qipan
