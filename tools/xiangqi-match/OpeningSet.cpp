/*
 * Turns opening text into move lists, each one proved playable by replaying it from a fresh game.
 * ReadOpenings loads the whole file and hands it to ParseOpenings, which gathers into a local list
 * and gives it to the caller only once the entire text has been accepted.
 */
#include "OpeningSet.h"

#include <fstream>
#include <sstream>

#include "xiangqi/core/Game.h"
#include "xiangqi/core/Notation.h"

namespace qipan::xiangqi::match {

bool ParseOpenings(const std::string& text, const std::string& source, std::vector<Opening>& out,
                   std::string& error) {
    std::vector<Opening> openings;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Without a '#', find gives npos and substr keeps the whole line. A line that is only a
        // comment becomes empty and is skipped, yet still counts in the line number.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        Opening opening;
        Game game;
        std::string word;
        while (words >> word) {
            const Move m = TextToMove(word);
            if (m == kNoMove || !game.Play(m)) {
                error =
                    source + " line " + std::to_string(number) + ": illegal move '" + word + "'";
                return false;
            }
            opening.push_back(word);
        }
        if (!opening.empty()) {
            openings.push_back(opening);
        }
    }
    if (openings.empty()) {
        error = source + " holds no opening";
        return false;
    }
    out = std::move(openings);
    return true;
}

bool ReadOpenings(const std::string& path, std::vector<Opening>& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseOpenings(text.str(), path, out, error);
}

}  // namespace qipan::xiangqi::match
