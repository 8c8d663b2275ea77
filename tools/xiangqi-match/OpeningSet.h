// The openings a match starts its games from, read from a text file: one
// opening a line, moves in coordinate text ("h2e2 h9g7"), '#' starts a
// comment. Every opening is replayed on the rules so a bad line is named.
#pragma once

#include <string>
#include <vector>

namespace qipan::xiangqi::match {

using Opening = std::vector<std::string>;

// false with the file and line named in error when the file cannot be read,
// holds no opening, or a line has an illegal move.
bool ReadOpenings(const std::string& path, std::vector<Opening>& out, std::string& error);
// The same from text already in memory; `source` names it in errors.
bool ParseOpenings(const std::string& text, const std::string& source, std::vector<Opening>& out,
                   std::string& error);

}  // namespace qipan::xiangqi::match
