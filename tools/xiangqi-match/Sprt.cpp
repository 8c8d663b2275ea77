/*
 * Turns a win, draw and loss tally into an Elo estimate with an interval, and into the verdict of
 * a sequential test. Both start from the mean and variance of one game's points: the estimate
 * converts the mean and its error bars to Elo, the test weighs the mean against two assumed scores
 * and compares the ratio with its bounds. No state is kept between calls, so a tally can be judged
 * again after each game.
 */
#include "Sprt.h"

#include <cmath>
#include <sstream>
#include <vector>

namespace qipan::xiangqi::match {
namespace {

double ScoreOfElo(double elo) {
    return 1.0 / (1.0 + std::pow(10.0, -elo / 400.0));
}

// Inverse of ScoreOfElo. The score must lie strictly between 0 and 1, where the logarithm is
// finite; 0.75 gives about +191.
double EloOfScore(double score) {
    return -400.0 * std::log10(1.0 / score - 1.0);
}

struct Moments {
    double mean = 0.0;
    double variance = 0.0;  // of one game's points
};

Moments MomentsOf(const MatchTally& t) {
    Moments m;
    const double n = t.Games();
    if (n <= 0) {
        return m;
    }
    // 6 wins, 2 draws and 2 losses give mean 0.7 and variance (6*0.09 + 2*0.04 + 2*0.49) / 10 =
    // 0.16.
    m.mean = (t.wins + 0.5 * t.draws) / n;
    m.variance = (t.wins * std::pow(1.0 - m.mean, 2) + t.draws * std::pow(0.5 - m.mean, 2) +
                  t.losses * std::pow(m.mean, 2)) /
                 n;
    return m;
}

}  // namespace

EloEstimate EstimateElo(const MatchTally& t) {
    EloEstimate e;
    const int n = t.Games();
    if (n == 0) {
        e.score = 0.5;
        return e;
    }
    const Moments m = MomentsOf(t);
    e.score = m.mean;
    // Half a point spread over the match: after 10 straight wins the score 1 is read as 0.95,
    // about +511 Elo.
    const double half = 0.5 / n;
    const double clamped = std::fmin(std::fmax(m.mean, half), 1.0 - half);
    // A tally of one result only (a sweep) has no spread of its own: it
    // gets that of a single game at the pulled-in score.
    const double variance = m.variance > 0.0 ? m.variance : clamped * (1.0 - clamped);
    const double spread = 1.96 * std::sqrt(variance / n);
    e.elo = EloOfScore(clamped);
    e.low = EloOfScore(std::fmax(clamped - spread, half));
    e.high = EloOfScore(std::fmin(clamped + spread, 1.0 - half));
    e.elo += 0.0;  // an even score reads +0, not -0
    return e;
}

double SprtBounds::Lower() const {
    // With both error rates at 0.05 this is ln(0.05 / 0.95), about -2.94, and Upper is +2.94.
    return std::log(beta / (1.0 - alpha));
}

double SprtBounds::Upper() const {
    return std::log((1.0 - beta) / alpha);
}

bool ParseSprtBounds(const std::string& text, SprtBounds& bounds, std::string& error) {
    std::vector<double> values;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        std::size_t used = 0;
        double v = 0.0;
        try {
            v = std::stod(part, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // The number must fill the whole part, so "30x" is refused, as are an empty part, inf and
        // nan.
        if (used == 0 || used != part.size() || !std::isfinite(v)) {
            error = "'" + part + "' is not a number";
            return false;
        }
        values.push_back(v);
    }
    if (values.size() != 2 && values.size() != 4) {
        error = "give ELO0,ELO1 or ELO0,ELO1,ALPHA,BETA";
        return false;
    }
    SprtBounds b;
    b.elo0 = values[0];
    b.elo1 = values[1];
    if (values.size() == 4) {
        b.alpha = values[2];
        b.beta = values[3];
    }
    // Equal hypotheses would make s1 - s0 zero, and the ratio could never leave 0.
    if (!(b.elo1 > b.elo0)) {
        error = "ELO1 must be above ELO0";
        return false;
    }
    if (!(b.alpha > 0.0 && b.alpha < 0.5 && b.beta > 0.0 && b.beta < 0.5)) {
        error = "ALPHA and BETA must lie between 0 and 0.5";
        return false;
    }
    bounds = b;
    return true;
}

double SprtLlr(const MatchTally& t, const SprtBounds& b) {
    const Moments m = MomentsOf(t);
    if (m.variance <= 0.0) {
        return 0.0;  // every game ended the same: nothing to weigh yet
    }
    const double s0 = ScoreOfElo(b.elo0);
    const double s1 = ScoreOfElo(b.elo1);
    // Positive when the mean lies above the midpoint of s0 and s1. The tally 6-2-2 gives about
    // 0.48 for 0 against 30 Elo, so the test goes on.
    return t.Games() * (s1 - s0) * (2.0 * m.mean - s0 - s1) / (2.0 * m.variance);
}

SprtVerdict SprtDecide(const MatchTally& t, const SprtBounds& b) {
    const double llr = SprtLlr(t, b);
    if (llr >= b.Upper()) {
        return SprtVerdict::AcceptH1;
    }
    if (llr <= b.Lower()) {
        return SprtVerdict::AcceptH0;
    }
    return SprtVerdict::Continue;
}

}  // namespace qipan::xiangqi::match
