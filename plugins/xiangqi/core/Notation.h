// Coordinate move text: files a-i from red's left, ranks 0-9 from red's
// side, for example "h2e2".
#pragma once

#include <string>
#include <string_view>

#include "xiangqi/core/Types.h"

namespace qipan::xiangqi {

std::string MoveToText(Move m);
// kNoMove when the text is not a move on the board (legality not checked).
Move TextToMove(std::string_view text);

}  // namespace qipan::xiangqi
