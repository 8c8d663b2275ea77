// CnChessBoardFacts: what a player reads off a Chinese chess board without
// asking the engine: where a general stands, whether it is in check, which
// pieces have been taken since a starting position, and whether either
// side still has a piece that can attack.
//
// The board is the game's copy of the engine's squares as the screen shows
// them (16 x 16 numbering, row 0 at the top; 0 = empty, 8..14 red and
// 16..22 black piece codes). The board may be turned: the side whose
// general stands in the lower half plays up the screen.
// Pure functions, no state.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/frame/ChessType.h"

namespace qipan::CnChessBoardFacts {

using Squares = std::array<std::int32_t, 256>;

// ChessType::Black plays the red pieces (it moves first), White the black ones.
bool IsRedCode(std::int32_t code);
bool IsBlackCode(std::int32_t code);
ChessType SideOfCode(std::int32_t code);

// The square of the side's general; none when it is not on the board.
std::optional<std::int32_t> GeneralSquare(const Squares& board, ChessType side);
// The side's general is attacked by a piece of the other side.
bool InCheck(const Squares& board, ChessType side);
// No chariot, horse, cannon or soldier on either side: nobody can mate.
bool BareMaterial(const Squares& board);
// The piece codes of `side` on `start` that are missing from `now`, the
// strongest first (chariot, cannon, horse, elephant, advisor, soldier), one
// entry per piece.
std::vector<std::int32_t> Taken(const Squares& start, const Squares& now, ChessType side);

}  // namespace qipan::CnChessBoardFacts
