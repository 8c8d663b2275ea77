/*
 * Turns the results of game pairs into an Elo estimate and a sequential test verdict. Add sorts
 * each pair into one of five counters, which are the only state; PairMoments reduces them to a
 * mean and variance whenever Estimate or Llr is asked. Verdict compares the Llr with two bounds,
 * using settings that ParseSprt can read from text.
 */
#include "MatchStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace qipan::gomoku::match {
namespace {

// Mean and variance of the per-pair score (in units of one game: k / 4 for
// a pair that scored k / 2 points).
bool PairMoments(const std::array<int, 5>& counts, double& mean, double& variance, int& pairs) {
    // Counts {0, 1, 2, 1, 0} give 4 pairs, mean 0.5 and variance 0.125 / 4 = 0.03125. With no
    // pairs, mean and variance are left unwritten.
    pairs = 0;
    double sum = 0;
    for (int k = 0; k < 5; ++k) {
        pairs += counts[static_cast<std::size_t>(k)];
        sum += counts[static_cast<std::size_t>(k)] * (k / 4.0);
    }
    if (pairs == 0) {
        return false;
    }
    mean = sum / pairs;
    double squares = 0;
    for (int k = 0; k < 5; ++k) {
        const double d = k / 4.0 - mean;
        squares += counts[static_cast<std::size_t>(k)] * d * d;
    }
    variance = squares / pairs;
    return true;
}

}  // namespace

double EloFromScore(double score) {
    // The ends would divide by zero or take the log of zero. Estimate can also pass values beyond
    // them, as mean plus or minus spread may leave (0, 1).
    if (score <= 0) {
        return -std::numeric_limits<double>::infinity();
    }
    if (score >= 1) {
        return std::numeric_limits<double>::infinity();
    }
    return -400.0 * std::log10(1.0 / score - 1.0);
}

double ScoreFromElo(double elo) {
    return 1.0 / (1.0 + std::pow(10.0, -elo / 400.0));
}

void PairTally::Add(double first, double second) {
    // A win and a draw give 2 * 1.5 = 3. Sums outside 0..4 are dropped without a report.
    const int k = static_cast<int>(std::lround(2.0 * (first + second)));
    if (k >= 0 && k <= 4) {
        ++counts_[static_cast<std::size_t>(k)];
    }
}

int PairTally::Pairs() const {
    int pairs = 0;
    for (const int c : counts_) {
        pairs += c;
    }
    return pairs;
}

EloEstimate PairTally::Estimate() const {
    EloEstimate estimate;
    double mean = 0, variance = 0;
    if (!PairMoments(counts_, mean, variance, estimate.pairs)) {
        return estimate;
    }
    // The interval is taken in score units and then converted, so it is generally lopsided in Elo,
    // and an end may be infinite.
    const double spread = 1.96 * std::sqrt(variance / estimate.pairs);
    estimate.score = mean;
    estimate.elo = EloFromScore(mean);
    estimate.low = EloFromScore(mean - spread);
    estimate.high = EloFromScore(mean + spread);
    return estimate;
}

double PairTally::Llr(const SprtSettings& settings) const {
    double mean = 0, variance = 0;
    int pairs = 0;
    if (!PairMoments(counts_, mean, variance, pairs)) {
        return 0;
    }
    // The spread of a few pairs says little (all alike: none at all): no
    // verdict before kMinPairs, and the variance is kept from vanishing.
    if (pairs < kMinSprtPairs) {
        return 0;
    }
    variance = std::max(variance, 0.01);
    const double s0 = ScoreFromElo(settings.elo0);
    const double s1 = ScoreFromElo(settings.elo1);
    // Positive when the mean lies above the midpoint of s0 and s1. For Elo 0 and 5, 100 pairs with
    // mean 0.55 and variance 0.03 give about 1.11.
    return pairs * (s1 - s0) * (2 * mean - s0 - s1) / (2 * variance);
}

SprtVerdict PairTally::Verdict(const SprtSettings& settings) const {
    const double llr = Llr(settings);
    // With both risks at 0.05 the bounds are about -2.94 and 2.94. Risks under 0.5 keep 0 strictly
    // between them, so an Llr of 0 means continue.
    if (llr <= std::log(settings.beta / (1 - settings.alpha))) {
        return SprtVerdict::kAcceptH0;
    }
    if (llr >= std::log((1 - settings.beta) / settings.alpha)) {
        return SprtVerdict::kAcceptH1;
    }
    return SprtVerdict::kContinue;
}

bool ParseSprt(const std::string& text, SprtSettings& settings) {
    SprtSettings parsed;
    char tail = 0;
    const int n = std::sscanf(text.c_str(), "%lf,%lf,%lf,%lf%c", &parsed.elo0, &parsed.elo1,
                              &parsed.alpha, &parsed.beta, &tail);
    if (n != 2 && n != 4) {
        return false;
    }
    if (n == 2) {
        // Nothing may follow the two bounds.
        double a = 0, b = 0;
        char rest = 0;
        // "0,5x" also yields 2 in the first scan, which stops at the missing comma; here the x is
        // read as a third item and rejected.
        if (std::sscanf(text.c_str(), "%lf,%lf%c", &a, &b, &rest) != 2) {
            return false;
        }
    }
    const auto probability = [](double p) { return p > 0 && p < 0.5; };
    // Written as a negated less-than so that a NaN bound is refused too.
    if (!(parsed.elo0 < parsed.elo1) || !probability(parsed.alpha) || !probability(parsed.beta)) {
        return false;
    }
    settings = parsed;
    return true;
}

}  // namespace qipan::gomoku::match
