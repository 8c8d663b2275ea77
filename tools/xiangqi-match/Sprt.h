// Match statistics: the score of a match with its error bars on the Elo
// scale, and a sequential probability ratio test between two Elo
// hypotheses, so a match can stop as soon as its games tell.
#pragma once

#include <string>

namespace qipan::xiangqi::match {

struct MatchTally {
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int Games() const { return wins + draws + losses; }
};

struct EloEstimate {
    double score = 0.0;  // mean points per game, 0..1
    double elo = 0.0;
    double low = 0.0;   // 95 % interval
    double high = 0.0;  // 95 % interval
};

// The Elo difference of the tally with a 95 % interval from the spread of
// the game results; a score of 0 or 1 is pulled in by half a game so the
// figures stay finite, and a sweep's interval stays open.
EloEstimate EstimateElo(const MatchTally& t);

// H0: the Elo difference is elo0; H1: it is elo1. alpha and beta are the
// error rates the test allows for accepting H1 wrongly and H0 wrongly.
struct SprtBounds {
    double elo0 = 0.0;
    double elo1 = 30.0;
    double alpha = 0.05;
    double beta = 0.05;
    double Lower() const;  // accept H0 at or below this log-likelihood ratio
    double Upper() const;  // accept H1 at or above
};

// Parses "ELO0,ELO1" or "ELO0,ELO1,ALPHA,BETA"; false (bounds unchanged)
// with the reason in error when the text is not that.
bool ParseSprtBounds(const std::string& text, SprtBounds& bounds, std::string& error);

enum class SprtVerdict { Continue, AcceptH0, AcceptH1 };

// Log-likelihood ratio of the tally under H1 against H0 (normal
// approximation of the game results' distribution).
double SprtLlr(const MatchTally& t, const SprtBounds& b);
SprtVerdict SprtDecide(const MatchTally& t, const SprtBounds& b);

}  // namespace qipan::xiangqi::match
