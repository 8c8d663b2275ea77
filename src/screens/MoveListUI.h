// MoveListUI: the moves of the game on the game screen, opened by its Moves
// button. The list shows every move in the players' notation (Chinese chess
// in Chinese notation or, by the setting, ICCS; Gomoku as board
// coordinates), two to a line (the first and the second player), the last
// move highlighted; it follows the game while it is open. Tapping a move
// opens the replay: the board shows the position after that move, read-only,
// stepped with first / previous / next / last, until Back to game (or back to
// the list). The live game is never changed by the list or the replay.
//
// Shown with no argument it lists the game in play; shown with a GameRecord
// (an imported game) it opens that game's replay at its last move, and Play
// on continues it as a two-player game in place of the game in play.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardPreview.h"
#include "game/GameRecord.h"
#include "screens/GameFileActions.h"
#include "screens/MoveListUIBase.h"

namespace qipan {

class MoveListUI : public MoveListUIBase {
public:
    static constexpr const char* NAME = "MoveListUI";
    // String rows.
    static constexpr std::uint32_t kMoveCaption = 433;
    static constexpr std::uint32_t kStartCaption = 434;
    static constexpr std::uint32_t kStartCaptionOneMove = 460;
    // The replay's title with the side to move of the position shown:
    // Chinese chess Red, Black; Gomoku Black, White.
    static constexpr std::uint32_t kRedToMove = 474;
    static constexpr std::uint32_t kBlackToMove = 475;
    static constexpr std::uint32_t kBlackToPlay = 476;
    static constexpr std::uint32_t kWhiteToPlay = 477;
    // The hint of an operation refused while the computer thinks.
    static constexpr std::uint32_t kWaitHint = 28;
    static constexpr float kPaleAlpha = 0.45F;

    void OnInitialize(platform::Object* uiRoot) override;
    void OnShow(const MessageContent& paras) override;
    void OnClose() override;
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override;

    void BtnEvnt_Close();
    void BtnEvnt_First();
    void BtnEvnt_Prev();
    void BtnEvnt_Next();
    void BtnEvnt_Last();
    void BtnEvnt_List();
    // An imported game goes on as a two-player game from its last move.
    void BtnEvnt_PlayOn();
    void BtnEvnt_Export();
    void BtnEvnt_Import();
    void BtnEvnt_Copy();
    void BtnEvnt_Paste();

    // Shows an imported game's replay at its last move.
    void OpenImported(const GameRecord& record);
    // The replay shows the position after `ply` moves (clamped).
    void ShowReplay(std::size_t ply);
    bool Replaying() const { return replaying_; }
    std::size_t Ply() const { return ply_; }
    const GameRecord& Record() const { return record_; }

    // The text of list item `index` (a move with its number, or the empty
    // first place of a game whose second player moved first).
    std::string ItemText(std::size_t index) const;

private:
    void BindingBtnEvent();
    // Reads the game in play again (unless an imported game is shown).
    void Refresh();
    void FillList();
    void UpdateItem(platform::Object* item, std::int32_t index);
    void ShowList();
    void DrawReplay();
    static bool Iccs();
    static bool StoneNumbers();
    // The first list place is empty when the second player made the first move.
    std::size_t Lead() const;

    GameRecord record_;
    std::vector<std::string> texts_;
    bool imported_ = false;
    bool replaying_ = false;
    std::size_t ply_ = 0;
    BoardPreview preview_;
    GameFileActions files_;
};

}  // namespace qipan
