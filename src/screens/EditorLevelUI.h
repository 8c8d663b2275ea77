// EditorLevelUI: the level editor of Gomoku puzzles. It runs a two-player
// Gomoku game on the normal board, so stones of both colours are laid and
// taken back as in play, and it holds inputs for the other layout fields:
// the level ID, the step and time thresholds of the stars, the computer
// level (a drop-down of the level table's IDs) and the rule switch.
//   Save checks the step and then the time input (an empty one is logged as
//        an error and stops it); it then writes the stones, in the order
//        laid, and the inputs as a layout file of the data folder named from
//        the level ID (ChessMapFile), the side to move as the player's side.
//   Load reads the layout of the typed level ID back onto a fresh board and
//        into the inputs; a file that is missing or not a layout is refused
//        with a hint naming the fault, and the board stays as it was.
//   Clear restarts the game, TakeBack takes back one stone.
// Every outcome is also shown as a hint. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/ChessMapData.h"
#include "screens/EditorLevelUIBase.h"

namespace qipan {

class EditorLevelUI : public EditorLevelUIBase {
public:
    static constexpr const char* NAME = "EditorLevelUI";

    void OnInitialize(platform::Object* uiRoot) override;
    void OnShow(const MessageContent& paras) override;
    void OnClose() override;

    void BtnEvnt_Load();
    void BtnEvnt_Clear();
    void BtnEvnt_TakeBack();
    void BtnEvnt_Save();

    // The layout the board and the inputs make now, or none with `error`
    // naming the input that is not usable.
    std::optional<ChessMapData> Collect(std::string& error) const;

private:
    void BindingBtnEvent();
    void FillLevels();
    // Puts a layout on a fresh board and into the inputs.
    void Apply(const ChessMapData& data);
    static void Hint(const std::string& text);
    static std::string Say(std::uint32_t id, const std::string& value = {});

    // The layout last read or written: its solution lines are kept when the
    // same level is saved again (the editor has no way to lay them out).
    std::shared_ptr<const ChessMapData> kept_;
};

}  // namespace qipan
