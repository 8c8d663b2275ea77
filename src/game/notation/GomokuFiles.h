// GomokuFiles: a Gomoku game on the 15 x 15 board as a PSQ file (the
// Gomocup manager's format: a "Piskvorky 15x15, ..." first line, then one
// "column,row,milliseconds" line a move, 1-based, rows counted from the
// top, then the manager's closing lines, which the reader skips) and as a
// plain move list (one board coordinate a line, "H8"; the reader also takes
// several a line and "1." move numbers). Black moves first. A malformed
// file is refused with the line and what was wrong.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/notation/GameFileError.h"
#include "game/notation/GomokuNotation.h"

namespace qipan::notation {

struct GomokuRecord {
    std::vector<GomokuPoint> moves;
    bool operator==(const GomokuRecord&) const = default;
};

std::string WriteGomokuPsq(const GomokuRecord& record);
GameFileRead<GomokuRecord> ReadGomokuPsq(std::string_view text);

std::string WriteGomokuMoveList(const GomokuRecord& record);
GameFileRead<GomokuRecord> ReadGomokuMoveList(std::string_view text);

}  // namespace qipan::notation
