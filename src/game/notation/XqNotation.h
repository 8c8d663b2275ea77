// XqNotation: Chinese chess moves as text. ICCS coordinates ("h2e2": from
// and to square, files a..i from Red's left, ranks 0..9 from Red's side)
// and Chinese notation ("炮二平五"): the piece, its file counted from the
// mover's right (Chinese numerals for Red, full-width digits for Black),
// 进/退/平, then the ranks moved (straight movers) or the file reached
// (horse, elephant, advisor). Twins on one file are told apart by 前/后
// (three pawns 前/中/后, more 一/二/三...), with the file number instead of
// the piece name when pawns stand doubled on two files. Advisors and
// elephants keep their file: their direction tells them apart.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/notation/XqPosition.h"

namespace qipan::notation {

std::string IccsText(XqMove move);
// "h2e2" (either case); empty when the text is not four characters naming
// two squares of the board.
std::optional<XqMove> ParseIccs(std::string_view text);

// The move in Chinese notation, read in `before` (the position the move is
// played from; its piece on the from square names the mover). Empty when
// that square is empty.
std::string ChineseText(const XqPosition& before, XqMove move);

}  // namespace qipan::notation
