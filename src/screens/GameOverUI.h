// GameOverUI: the result screen over the board: the outcome picture, the
// time and steps or the record against the computer strength, the win or
// loss sound, and the outcome recorded in the progress store. Its panels
// and its one button (back to the board) appear 2 s after it shows.
// Outside two-player games a perpetual-chase ending becomes the player's
// own win or loss: the colour it carries is the side that won.
#pragma once

#include "platform/core/RoutineRunner.h"
#include "screens/GameFileActions.h"
#include "screens/GameOverUIBase.h"
#include "screens/SettlementInfo.h"

namespace qipan {

class GameLogic;

class GameOverUI : public GameOverUIBase {
public:
    static constexpr const char* NAME = "GameOverUI";
    static constexpr double kRevealSeconds = 2.0;
    // With a line saying why the game ended under the outcome picture, the
    // panel and the button row stand this much lower.
    static constexpr float kReasonRoom = 40.0F;

    void OnInitialize(platform::Object* uiRoot) override;
    void OnShow(const MessageContent& paras) override;
    void OnClose() override;
    void OnDestory() override;

    void BtnEvnt_Sure();
    // The finished game's moves: back to the board, then the move list
    // (with its replay and game files).
    void BtnEvnt_Moves();
    // Saves the finished game (as the move list's Export does).
    void BtnEvnt_Export();

    const SettlementInfo& Info() const { return info; }
    // The result a perpetual-chase ending means for the player.
    static GameResult PlayerResult(const SettlementInfo& info, ChessType playerChess);

private:
    void SetPictures();
    // Gives the outcome picture `object` the sprite `name` in the interface language.
    static void SetPicture(const platform::WeakRef<platform::Object>& object,
                           const std::string& name);
    void SetTips();
    void Reveal(bool visible);
    // The result panel's height and anchored height.
    void PlacePanel(float height, float y);
    // A won or lost puzzle level goes to the host.
    void ReportLevel(const GameLogic* logic);
    // The host's native advertisement in the panel, 2 s after the show.
    void ShowNativeAd();
    void CloseNativeAd();

    SettlementInfo info;
    bool nativeState = false;
    // 0, or kReasonRoom while the reason line shows.
    float reasonRoom_ = 0.0F;
    platform::RoutineHandle reveal_;
    GameFileActions files_;
};

}  // namespace qipan
