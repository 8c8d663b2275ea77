// An opening: the stones on the board before the brains take over, Black
// first, colours alternating. Text form: one opening per line, points
// "x,y" separated by spaces ("7,7 8,8 6,8"); '#' starts a comment.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qipan::gomoku::match {

using Opening = std::vector<std::pair<int, int>>;

// Parses one line. Blank and comment-only lines give an empty opening and
// true. False (with `error` naming the fault) for a malformed point, a point
// off the board or a point given twice.
bool ParseOpening(const std::string& line, Opening& opening, std::string& error);

// The text form of an opening ("7,7 8,8 6,8").
std::string FormatOpening(const Opening& opening);

// Reads every opening of a file; false with `error` ("file:line: what")
// when the file cannot be read or a line is malformed.
bool LoadOpenings(const std::string& path, std::vector<Opening>& openings, std::string& error);

}  // namespace qipan::gomoku::match
