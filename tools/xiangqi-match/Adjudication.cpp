/*
 * Turns option text into adjudication rules, UCI info lines into scores, and a run of scores into
 * a verdict. The parsers report failure by returning false, and the rule parsers leave the rules
 * untouched in that case. Scores are parsed from the mover's view, but Adjudicator::Note expects
 * red's, so the caller flips the sign for black. Note counts consecutive calls, so it must be
 * called once per engine move, in game order, with a new Adjudicator for each game.
 */
#include "Adjudication.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace qipan::xiangqi::match {
namespace {

// Base for mate scores; ParseInfoScore takes the distance to mate off it, so a nearer mate scores
// higher.
constexpr int kMateInfoScore = 100000;

bool ParseInts(const std::string& text, std::size_t count, std::vector<int>& out,
               std::string& error) {
    out.clear();
    std::stringstream ss(text);
    std::string item;
    while (std::getline(ss, item, ',')) {
        char* end = nullptr;
        const long v = std::strtol(item.c_str(), &end, 10);
        // An empty item needs its own test, because strtol stops at the terminator there just as
        // after a full number. The upper bound also catches overflow and keeps the later cast to
        // int exact.
        if (item.empty() || *end != '\0' || v < 0 || v > 100000) {
            error = "'" + item + "' is not a whole number from 0 to 100000";
            return false;
        }
        out.push_back(static_cast<int>(v));
    }
    if (out.size() != count) {
        error = "expected " + std::to_string(count) + " numbers separated by commas, got '" + text +
                "'";
        return false;
    }
    return true;
}

}  // namespace

bool ParseWinAdjudication(const std::string& text, AdjudicationRules& rules, std::string& error) {
    std::vector<int> v;
    if (!ParseInts(text, 2, v, error)) {
        return false;
    }
    // Zero plies would make the streak test true at once, and a zero score means the rule is off.
    if (v[0] == 0 || v[1] == 0) {
        error = "score and plies must be above 0";
        return false;
    }
    rules.winScore = v[0];
    rules.winPlies = v[1];
    return true;
}

bool ParseDrawAdjudication(const std::string& text, AdjudicationRules& rules, std::string& error) {
    std::vector<int> v;
    if (!ParseInts(text, 3, v, error)) {
        return false;
    }
    // The middle number may be 0, which then accepts only exactly level scores.
    if (v[0] == 0 || v[2] == 0) {
        error = "the first ply and the plies must be above 0";
        return false;
    }
    rules.drawFrom = v[0];
    rules.drawScore = v[1];
    rules.drawPlies = v[2];
    return true;
}

bool ParseInfoScore(const std::string& line, int& score) {
    std::istringstream is(line);
    std::string word;
    if (!(is >> word) || word != "info") {
        return false;
    }
    while (is >> word) {
        // Fields before the score are skipped word by word: "info depth 12 score cp 35 nodes 900"
        // gives 35.
        if (word != "score") {
            continue;
        }
        std::string kind;
        long value = 0;
        if (!(is >> kind >> value)) {
            return false;
        }
        std::string next;
        // At the end of the line this read fails and the score stands. Only a bound directly after
        // the value rejects it.
        if (is >> next && (next == "lowerbound" || next == "upperbound")) {
            return false;
        }
        if (kind == "cp") {
            score = static_cast<int>(value);
            return true;
        }
        if (kind == "mate") {
            // "mate 3" gives 99997 and "mate -3" gives -99997. "mate 0", the mover already mated,
            // falls in the second branch and gives -100000.
            score = value > 0 ? kMateInfoScore - static_cast<int>(value)
                              : -kMateInfoScore - static_cast<int>(value);
            return true;
        }
        return false;
    }
    return false;
}

AdjudicationVerdict Adjudicator::Note(int plies, bool known, int redScore) {
    if (!known) {
        redStreak_ = blackStreak_ = levelStreak_ = 0;
        return AdjudicationVerdict::None;
    }
    // One score updates all three streaks, so 650 against a winScore of 600 extends red's and
    // clears black's.
    redStreak_ = redScore >= rules_.winScore ? redStreak_ + 1 : 0;
    blackStreak_ = -redScore >= rules_.winScore ? blackStreak_ + 1 : 0;
    levelStreak_ = std::abs(redScore) <= rules_.drawScore ? levelStreak_ + 1 : 0;
    // With winScore 0 the two win streaks still count but mean nothing, hence this guard.
    if (rules_.winScore > 0) {
        if (redStreak_ >= rules_.winPlies) {
            return AdjudicationVerdict::RedWins;
        }
        if (blackStreak_ >= rules_.winPlies) {
            return AdjudicationVerdict::BlackWins;
        }
    }
    // Level scores before drawFrom count too: with drawFrom 80 and drawPlies 20, scores level
    // since ply 61 end the game at ply 80.
    if (rules_.drawFrom > 0 && plies >= rules_.drawFrom && levelStreak_ >= rules_.drawPlies) {
        return AdjudicationVerdict::Draw;
    }
    return AdjudicationVerdict::None;
}

}  // namespace qipan::xiangqi::match
