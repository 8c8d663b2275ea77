// GameUIChessAids: the Chinese chess parts of the game screen besides the
// board: under each side's card the tray of the pieces that side has taken
// (the other side's, strongest first), and the check banner's text. In
// Gomoku the trays are hidden.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/frame/ChessType.h"
#include "platform/core/Object.h"

namespace qipan {

class GameLogic;

namespace GameUIChessAids {

// The string rows of the check banner and of the side names in the
// result screen's explanation.
constexpr std::uint32_t kCheckText = 300;

// The picture of a Chinese chess piece code ("Image/xq_r_che"...); empty
// for a code that is no piece.
std::string PieceSprite(std::int32_t code);
// Fills the tray `tray` (its first child is the pattern of one piece) with
// the pictures of `codes`, one each, left to right, squeezed together when
// they would not fit its width.
void FillTray(platform::Object* tray, const std::vector<std::int32_t>& codes);
// Both trays of the screen `centre` ("CenterSize") for the game now played.
void RefreshTrays(platform::Object* centre, const GameLogic* logic);

}  // namespace GameUIChessAids

}  // namespace qipan
