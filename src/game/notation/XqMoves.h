// XqMoves: the legal moves of a Chinese chess position (the piece moves,
// the palace and the river, the horse's leg and the elephant's eye, the
// cannon's screen; a move may not leave its own king attacked nor the two
// kings facing on an open file). Used to check the moves of a game file and
// to name a piece among its twins; no search and no repetition rules.
#pragma once

#include <vector>

#include "game/notation/XqPosition.h"

namespace qipan::notation {

std::vector<XqMove> LegalMoves(const XqPosition& position);
bool IsLegal(const XqPosition& position, XqMove move);
// Whether the king of `side` is attacked (the facing kings counted).
bool InCheck(const XqPosition& position, XqSide side);

}  // namespace qipan::notation
