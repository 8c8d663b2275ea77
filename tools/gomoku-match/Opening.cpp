/*
 * Converts openings between text and point lists. LoadOpenings feeds each line of a file to
 * ParseOpening, which cuts the comment, splits at whitespace and checks each token for form, board
 * range and repetition, in that order. The first fault stops the whole load, and the line number
 * is put before the message.
 */
#include "Opening.h"

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include "gomoku/core/Types.h"

namespace qipan::gomoku::match {
namespace {

// One "x,y" token: two decimal numbers and nothing else.
bool ParsePointToken(const std::string& token, int& x, int& y) {
    const std::size_t comma = token.find(',');
    // One or two digits on each side of the comma. The limit also keeps stoi below from
    // overflowing.
    if (comma == std::string::npos || comma == 0 || comma + 1 >= token.size() || comma > 2 ||
        token.size() - comma - 1 > 2) {
        return false;
    }
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (i != comma && !std::isdigit(static_cast<unsigned char>(token[i]))) {
            return false;
        }
    }
    x = std::stoi(token.substr(0, comma));
    y = std::stoi(token.substr(comma + 1));
    return true;
}

}  // namespace

bool ParseOpening(const std::string& line, Opening& opening, std::string& error) {
    opening.clear();
    // Without a '#', find gives npos and substr keeps the whole line.
    std::istringstream words(line.substr(0, line.find('#')));
    std::set<std::pair<int, int>> used;
    std::string token;
    while (words >> token) {
        int x = 0, y = 0;
        if (!ParsePointToken(token, x, y)) {
            error = "malformed point '" + token + "' (expected x,y)";
            return false;
        }
        // Two digits reach 99, so a well-formed point can still miss the board.
        if (!OnBoard(x, y)) {
            error = "point " + token + " is off the board";
            return false;
        }
        if (!used.insert({x, y}).second) {
            error = "point " + token + " given twice";
            return false;
        }
        opening.emplace_back(x, y);
    }
    return true;
}

std::string FormatOpening(const Opening& opening) {
    std::string text;
    for (const auto& [x, y] : opening) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(x) + "," + std::to_string(y);
    }
    return text;
}

bool LoadOpenings(const std::string& path, std::vector<Opening>& openings, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    // Cleared only once the file is open: an unreadable file leaves the caller's list alone, while
    // a malformed line leaves the openings read before it.
    openings.clear();
    std::string line;
    // Blank and comment lines are counted too, so the number matches the file.
    for (int number = 1; std::getline(in, line); ++number) {
        Opening opening;
        std::string what;
        if (!ParseOpening(line, opening, what)) {
            error = path + ":" + std::to_string(number) + ": " + what;
            return false;
        }
        if (!opening.empty()) {
            openings.push_back(std::move(opening));
        }
    }
    return true;
}

}  // namespace qipan::gomoku::match
