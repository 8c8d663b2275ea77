// Plays games between two brains through the Gomocup protocol and keeps
// the score. One game: both brains start from the opening stones; the game
// ends on a five, a failed or illegal answer, or a full board.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qipan::gomoku::match {

struct Player {
    std::string program;
    std::vector<std::string> args;
    std::string name;
};

struct GameSpec {
    Player black;
    Player white;
    std::vector<std::pair<int, int>> opening;  // stones, Black first
    bool renju = false;
    int turnTimeoutMs = 0;  // sent as INFO timeout_turn when > 0
    // Sent as INFO timeout_match when > 0, and then before every move each
    // brain's INFO time_left (this budget less the time it has used).
    int matchTimeoutMs = 0;
};

enum class Outcome { kBlackWins, kWhiteWins, kDraw };

struct GameRecord {
    Outcome outcome = Outcome::kDraw;
    std::string reason;
    int moves = 0;
    std::vector<std::pair<int, int>> stones;
    std::vector<std::string> notes;  // the brains' MESSAGE line for each move
    // Per colour (Black, White): the moves answered, their total and longest
    // answer time in milliseconds, as the runner measured them.
    int answered[2] = {0, 0};
    double totalMs[2] = {0, 0};
    double longestMs[2] = {0, 0};
};

GameRecord PlayGame(const GameSpec& spec);

}  // namespace qipan::gomoku::match
