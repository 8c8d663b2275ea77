/*
 * Turns a fault and the words it quotes into an English sentence. FaultPattern picks the wording
 * by the fault's number and FillPattern puts the words in; the GameFileError constructor chains
 * the two to build `what`.
 */
#include "game/notation/GameFileError.h"

#include <array>

namespace qipan::notation {

namespace {

// Indexed by the enum value, so the order must match GameFileFault line for line. An entry too
// many does not compile, but one too few does and leaves an empty wording at the end.
constexpr std::array<std::string_view, kGameFileFaults> kPatterns = {
    "the file holds no game",
    "the tag does not end with ']'",
    "the tag has no name",
    "the tag {0} has no quoted value",
    "the value of the tag {0} is not one closed string",
    "the tag {0} is given twice",
    "the result '{0}' is not 1-0, 0-1, 1/2-1/2 or *",
    "the variant '{0}' is not xiangqi",
    "a tag after the moves",
    "variations (in brackets) are not read",
    "the comment opened here is never closed",
    "'{0}' after the result",
    "move {0} '{1}' is not a move in ICCS coordinates",
    "move {0} '{1}' is not legal here",
    "the result {0} differs from the Result tag {1}",
    "the FEN is empty",
    "FEN rank {0} is not 9 squares wide",
    "the FEN has more than 10 ranks",
    "the FEN has an unknown piece letter '{0}'",
    "the FEN does not have 10 full ranks",
    "the FEN does not have exactly one king a side",
    "the FEN's side to move is '{0}', not w or b",
    "the FEN's half-move counter is not a number",
    "the FEN's move number is not a number from 1",
    "the FEN has more than six fields",
    "the file is empty",
    "the first line does not start with 'Piskvorky'",
    "the board size '{0}' is not WIDTHxHEIGHT",
    "the board is {0}, not 15x15",
    "a move after the closing lines",
    "'{0}' is not column,row,time",
    "the point {0},{1} is off the 15x15 board",
    "the point {0} is played twice",
    "'{0}' is not a point A1..O15",
    "the file holds no moves",
    "no game is chosen",
    "the FEN puts '{0}' on {1}, where that piece can never stand",
};

}  // namespace

// A value outside the enum gets the general wording instead of reading past the table.
std::string_view FaultPattern(GameFileFault fault) {
    const auto index = static_cast<std::size_t>(fault);
    return index < kPatterns.size() ? kPatterns[index] : std::string_view("the file is not read");
}

// With the words 12 and h2e2, "move {0} '{1}' is not legal here" becomes "move 12 'h2e2' is not
// legal here". Inserted words are not scanned again, so braces in them stay as they are.
std::string FillPattern(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        if (letter == '{' && at + 2 < pattern.size() && pattern[at + 2] == '}' &&
            pattern[at + 1] >= '0' && pattern[at + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[at + 1] - '0');
            if (n < args.size()) {
                out += args[n];
                // Together with the loop's own step this passes all three characters of the
                // placeholder.
                at += 2;
                continue;
            }
        }
        out += letter;
    }
    return out;
}

}  // namespace qipan::notation
