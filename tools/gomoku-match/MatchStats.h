// Statistics of a match: the Elo difference with its error bars and a
// sequential probability ratio test (SPRT), both over game pairs (the two
// games of one opening with colours swapped), whose scores 0, 0.5, 1, 1.5
// and 2 carry the opening's bias out of the variance.
#pragma once

#include <array>
#include <string>

namespace qipan::gomoku::match {

// Elo difference from a mean score in (0, 1); +-inf at the ends.
double EloFromScore(double score);
// Expected score of an Elo difference.
double ScoreFromElo(double elo);

struct EloEstimate {
    double elo = 0;
    // The 95% interval.
    double low = 0;
    double high = 0;
    double score = 0;  // mean score per game
    int pairs = 0;
};

struct SprtSettings {
    double elo0 = 0;  // H0: the scored side is this much stronger
    double elo1 = 5;  // H1
    double alpha = 0.05;
    double beta = 0.05;
};

// The SPRT decides nothing before this many complete pairs.
constexpr int kMinSprtPairs = 10;

enum class SprtVerdict { kContinue, kAcceptH0, kAcceptH1 };

// Counts of the pair scores: index k holds the pairs that scored k / 2.
class PairTally {
public:
    // Adds one pair; each game scores 0, 0.5 or 1 for the scored side.
    void Add(double first, double second);
    int Pairs() const;
    EloEstimate Estimate() const;
    // Log-likelihood ratio of H1 against H0 (the normal approximation of the
    // generalised SPRT); 0 before kMinSprtPairs.
    double Llr(const SprtSettings& settings) const;
    // H0 when the ratio drops below log(beta / (1 - alpha)), H1 above
    // log((1 - beta) / alpha).
    SprtVerdict Verdict(const SprtSettings& settings) const;
    const std::array<int, 5>& Counts() const { return counts_; }

private:
    std::array<int, 5> counts_{};
};

// "elo0,elo1" or "elo0,elo1,alpha,beta"; false when malformed, elo0 >= elo1
// or a probability outside (0, 0.5).
bool ParseSprt(const std::string& text, SprtSettings& settings);

}  // namespace qipan::gomoku::match
