// Ends a match game early when both engines' own scores already tell how it
// will end, so long decided games and dead-level endings do not hold up a
// sequential test.
#pragma once

#include <string>

namespace qipan::xiangqi::match {

struct AdjudicationRules {
    // A win: the last winPlies reported scores (both engines, red's view)
    // all at least winScore for the same side. winScore 0 turns it off.
    int winScore = 0;
    int winPlies = 6;
    // A draw from ply drawFrom on: the last drawPlies reported scores all
    // within drawScore of 0. drawFrom 0 turns it off.
    int drawFrom = 0;
    int drawScore = 10;
    int drawPlies = 20;
};

// "SCORE,PLIES" for the win rule, "FROM,SCORE,PLIES" for the draw rule;
// false (rules unchanged) with the reason in error otherwise.
bool ParseWinAdjudication(const std::string& text, AdjudicationRules& rules, std::string& error);
bool ParseDrawAdjudication(const std::string& text, AdjudicationRules& rules, std::string& error);

// The score of a UCI info line from the mover's view: "score cp N", or
// "score mate N" as a score beyond any evaluation. False for a line
// without a score and for a bound ("lowerbound", "upperbound").
bool ParseInfoScore(const std::string& line, int& score);

enum class AdjudicationVerdict { None, RedWins, BlackWins, Draw };

class Adjudicator {
public:
    explicit Adjudicator(const AdjudicationRules& rules) : rules_(rules) {}

    // After each engine move: plies is the game's length with that move,
    // known whether the engine reported a score, redScore that score from
    // red's view. A move without a score breaks both streaks.
    AdjudicationVerdict Note(int plies, bool known, int redScore);

private:
    AdjudicationRules rules_;
    int redStreak_ = 0;
    int blackStreak_ = 0;
    int levelStreak_ = 0;
};

}  // namespace qipan::xiangqi::match
