// Palette: the colours the pictures share, so that boards, pieces and the
// interface read as one set.
#pragma once

#include "Rgba.h"

namespace qipan::art::palette {

// Wood of the two boards and of the pieces.
inline constexpr Rgba kBoardLight = Rgba::Hex(0xEDCB92);
inline constexpr Rgba kBoardDark = Rgba::Hex(0xCE9F62);
inline constexpr Rgba kXqBoardLight = Rgba::Hex(0xEAC48A);
inline constexpr Rgba kXqBoardDark = Rgba::Hex(0xC6915A);
inline constexpr Rgba kPieceLight = Rgba::Hex(0xF4DDB1);
inline constexpr Rgba kPieceDark = Rgba::Hex(0xE0B77C);
inline constexpr Rgba kPieceSide = Rgba::Hex(0x9A6536);
// Ink of the board lines and the piece faces.
inline constexpr Rgba kInk = Rgba::Hex(0x34200F);
inline constexpr Rgba kRed = Rgba::Hex(0xB3221B);
inline constexpr Rgba kBlack = Rgba::Hex(0x1F1B18);
// Interface.
inline constexpr Rgba kPaper = Rgba::Hex(0xFBF3E4);
inline constexpr Rgba kPaperEdge = Rgba::Hex(0xE6D3B3);
inline constexpr Rgba kBrown = Rgba::Hex(0x6B4423);
inline constexpr Rgba kGold = Rgba::Hex(0xF2B33D);
inline constexpr Rgba kOrange = Rgba::Hex(0xE9822F);
inline constexpr Rgba kGreen = Rgba::Hex(0x46A86B);
inline constexpr Rgba kBlue = Rgba::Hex(0x3E86C9);
inline constexpr Rgba kGrey = Rgba::Hex(0xA39E96);
inline constexpr Rgba kWhite = Rgba::Hex(0xFFFFFF);

}  // namespace qipan::art::palette
