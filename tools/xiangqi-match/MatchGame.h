// One game between two UCI engines, judged by the engine core's rules.
#pragma once

#include <string>
#include <vector>

#include "Adjudication.h"
#include "UciClient.h"

namespace qipan::xiangqi::match {

struct EngineSpec {
    std::vector<std::string> command;
    std::vector<std::pair<std::string, std::string>> options;
    std::string go = "go";      // the go command used for every move
    bool ranksFromOne = false;  // the engine numbers ranks 1..10 (e.g. fairy-stockfish)
    std::string name;
};

enum class Outcome { RedWins, BlackWins, Draw, Error };

struct GameRecord {
    Outcome outcome = Outcome::Error;
    std::string reason;
    std::vector<std::string> moves;
    // Thinking time per move as seen from outside, for red and black.
    double maxSeconds[2] = {0.0, 0.0};
    double totalSeconds[2] = {0.0, 0.0};
    int searches[2] = {0, 0};
};

// Plays from the start position after the opening moves; red is played by
// `red`. maxPlies adjudicates a draw; adjudication may end the game earlier
// by the engines' reported scores.
GameRecord PlayGame(const EngineSpec& red, const EngineSpec& black,
                    const std::vector<std::string>& opening, int maxPlies,
                    const AdjudicationRules& adjudication = {});

}  // namespace qipan::xiangqi::match
