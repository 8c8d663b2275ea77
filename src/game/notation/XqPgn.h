// XqPgn: a Chinese chess game as PGN with the xiangqi conventions that
// other xiangqi programs read: the tags, [Variant "xiangqi"], a FEN tag
// (with SetUp "1") when the game did not start from the opening position,
// the moves in ICCS coordinates with move numbers, the result. The reader
// takes the same (moves also as "h2-e2", comments, NAGs and move numbers
// skipped), checks every move against the rules and refuses anything else
// with the line and what was wrong.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/notation/GameFileError.h"
#include "game/notation/XqPosition.h"

namespace qipan::notation {

struct XqGameRecord {
    // The tags other than Result, Variant, SetUp and FEN, in file order
    // (Event, Site, Date, Red, Black...). Values hold no line breaks.
    std::vector<std::pair<std::string, std::string>> tags;
    XqPosition start = XqPosition::Start();
    std::vector<XqMove> moves;
    // "1-0" (Red won), "0-1", "1/2-1/2" or "*" (unfinished).
    std::string result = "*";

    bool operator==(const XqGameRecord&) const = default;
};

std::string WriteXqPgn(const XqGameRecord& record);
GameFileRead<XqGameRecord> ReadXqPgn(std::string_view text);

}  // namespace qipan::notation
