/*
 * Fits evaluation weights to logged games. A game line is replayed into samples of quiet
 * positions, which a search may then score; result and search score are blended into the target
 * each sample should predict. FitScale finds the factor that turns scores into expected points,
 * and Fit moves the weights by gradient steps to lower the squared error at that scale. Scores and
 * results are from red's view throughout. Blending with lambda below 1 reads the search scores, so
 * LabelBySearch has to run before it.
 */
#include "EvalTuner.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <sstream>
#include <thread>

#include "xiangqi/core/Game.h"
#include "xiangqi/core/Notation.h"
#include "xiangqi/core/Search.h"

namespace qipan::xiangqi::tune {
namespace {

double Sigmoid(double x) {
    return 1.0 / (1.0 + std::exp(-x));
}

// Piece values and their change with the phase. Left free, the phase terms
// learn that thin positions are drawn and lower the pieces' worth against
// soldiers, which the search then plays out as bad trades.
bool IsMaterialTerm(int term) {
    return term == kTermAdvisor || term == kTermElephant || term == kTermHorse ||
           term == kTermChariot || term == kTermCannon || term == kTermSoldier ||
           term == kTermHorseLate || term == kTermCannonLate;
}

}  // namespace

Weights EngineWeights() {
    Weights w{};
    for (int i = 0; i < kTermCount; ++i) {
        w[i] = kEvalWeights[i];
    }
    return w;
}

bool SamplesOfGame(const std::string& line, int skip, std::vector<Sample>& out) {
    std::istringstream is(line);
    std::string word, number, result;
    if (!(is >> word >> number >> result) || word != "game") {
        return false;
    }
    double red = 0.5;
    if (result == "1-0") {
        red = 1.0;
    } else if (result == "0-1") {
        red = 0.0;
    } else if (result != "1/2-1/2") {
        return false;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
        return false;
    }
    std::istringstream movesIn(line.substr(colon + 1));
    std::vector<Move> moves;
    std::string text;
    while (movesIn >> text) {
        const Move m = TextToMove(text);
        if (m == kNoMove) {
            return false;
        }
        moves.push_back(m);
    }
    Game game;
    std::vector<Sample> found;
    bool lastWasCapture = false;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const Position& pos = game.GetPosition();
        // An occupied target square means a capture; it has to be read before Play changes the
        // board.
        const bool nextIsCapture = pos.At(MoveTo(moves[i])) != kEmpty;
        // Positions next to a capture or in check are left out, because a static score cannot see
        // the exchange or threat under way. Skipped positions are still played through. With skip
        // 8, the first one considered is that before the ninth move.
        if (static_cast<int>(i) >= skip && !lastWasCapture && !nextIsCapture && !pos.InCheck() &&
            !pos.InsufficientMaterial()) {
            Sample s;
            s.terms = Evaluator::Terms(pos);
            s.redTempo = pos.SideToMove() == Red ? Evaluator::kTempo : -Evaluator::kTempo;
            s.result = red;
            s.target = red;
            s.fen = pos.Fen();
            found.push_back(s);
        }
        if (!game.Play(moves[i])) {
            return false;
        }
        lastWasCapture = nextIsCapture;
    }
    // Samples are handed over only after the whole game has replayed, so a line that fails late
    // adds nothing to out.
    out.insert(out.end(), found.begin(), found.end());
    return true;
}

void LabelBySearch(std::vector<Sample>& samples, int depth, std::uint64_t nodes, int threads) {
    std::atomic<std::size_t> next{0};
    // Each thread has its own searcher and position, and the atomic index gives each sample to one
    // thread, so the samples need no lock.
    auto work = [&]() {
        Searcher searcher(4);
        SearchLimits limits;
        limits.depth = depth;
        limits.nodes = nodes;
        Position pos;
        for (std::size_t i = next++; i < samples.size(); i = next++) {
            Sample& s = samples[i];
            if (!pos.SetFen(s.fen)) {
                s.searchScore = 0;
                continue;
            }
            // The search answers a forced move at once, without a score: the
            // position after it is searched instead.
            MoveList legal;
            pos.GenerateLegal(legal);
            // Turns the mover's score into red's. A forced move passes the turn, so the sign flips
            // with it: black to move starts at -1 and becomes +1.
            int sign = pos.SideToMove() == Red ? 1 : -1;
            if (legal.size == 1) {
                pos.MakeMove(legal[0]);
                sign = -sign;
            }
            s.searchScore = sign * std::clamp(searcher.Search(pos, limits).score, -3000, 3000);
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, threads); ++t) {
        pool.emplace_back(work);
    }
    for (std::thread& t : pool) {
        t.join();
    }
}

void BlendTargets(std::vector<Sample>& samples, double scale, double lambda) {
    for (Sample& s : samples) {
        // lambda 1 keeps the game result alone, 0 the search score alone. A red win with search
        // score 0 and lambda 0.5 gives 0.5*1 + 0.5*0.5 = 0.75.
        s.target = lambda * s.result + (1.0 - lambda) * Sigmoid(scale * s.searchScore);
    }
}

double RedScore(const Weights& w, const Sample& s) {
    double score = s.terms.fixed;
    for (int i = 0; i < kTermCount; ++i) {
        score += w[i] * s.terms.counts[i];
    }
    // The side ahead picks the scale, in sixteenths: a sum of 80 with a red scale of 8 becomes 40.
    // The tempo is added afterwards, unscaled.
    const int scale = score > 0 ? s.terms.redStrongScale : s.terms.blackStrongScale;
    return score * scale / 16.0 + s.redTempo;
}

double Error(const Weights& w, double scale, const std::vector<Sample>& samples) {
    if (samples.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (const Sample& s : samples) {
        const double d = s.target - Sigmoid(scale * RedScore(w, s));
        sum += d * d;
    }
    return sum / static_cast<double>(samples.size());
}

// Takes the samples by value because it resets their targets to the plain results; the caller's
// blended targets survive.
double FitScale(const Weights& w, std::vector<Sample> samples) {
    for (Sample& s : samples) {
        s.target = s.result;
    }
    // Golden-section search over a scale per centipawn-like unit.
    double lo = 1e-4, hi = 0.05;
    // With this ratio, about 0.618, one inner point of the narrowed range coincides with an old
    // one, so each step needs just one new Error call. The search assumes a single minimum between
    // lo and hi.
    const double g = (std::sqrt(5.0) - 1.0) / 2.0;
    double a = hi - g * (hi - lo), b = lo + g * (hi - lo);
    double ea = Error(w, a, samples), eb = Error(w, b, samples);
    for (int i = 0; i < 60; ++i) {
        if (ea < eb) {
            hi = b;
            b = a;
            eb = ea;
            a = hi - g * (hi - lo);
            ea = Error(w, a, samples);
        } else {
            lo = a;
            a = b;
            ea = eb;
            b = lo + g * (hi - lo);
            eb = Error(w, b, samples);
        }
    }
    return (lo + hi) / 2.0;
}

Weights Fit(const Weights& start, double scale, const std::vector<Sample>& samples, int iterations,
            double l2, bool keepMaterial) {
    Weights w = start;
    if (samples.empty()) {
        return w;
    }
    // Adam on the mean squared error; each term's step is in weight units.
    Weights m{}, v{};
    const double rate = 0.5, b1 = 0.9, b2 = 0.999;
    for (int it = 1; it <= iterations; ++it) {
        Weights grad{};
        for (const Sample& s : samples) {
            const double score = RedScore(w, s);
            const double p = Sigmoid(scale * score);
            // Taking the tempo off recovers the sign by which RedScore chose its scale, as long as
            // that scale is above 0.
            const int sc =
                score - s.redTempo > 0 ? s.terms.redStrongScale : s.terms.blackStrongScale;
            // Chain rule: the derivative of the squared error by weight i is k times counts[i],
            // with p * (1 - p) the slope of the sigmoid.
            const double k = -2.0 * (s.target - p) * p * (1.0 - p) * scale * sc / 16.0;
            for (int i = 0; i < kTermCount; ++i) {
                grad[i] += k * s.terms.counts[i];
            }
        }
        for (int i = 0; i < kTermCount; ++i) {
            // Held terms keep their start weight but still count in the score, so the others adapt
            // around them.
            if (keepMaterial && IsMaterialTerm(i)) {
                continue;
            }
            // The pull back to the start is relative to the weight's size. The floor of 10
            // prevents a division by zero for a weight that starts at 0.
            const double base = std::max(10.0, std::abs(start[i]));
            double g = grad[i] / static_cast<double>(samples.size()) +
                       2.0 * l2 * (w[i] - start[i]) / (base * base);
            m[i] = b1 * m[i] + (1 - b1) * g;
            v[i] = b2 * v[i] + (1 - b2) * g * g;
            // Undoes the bias from starting m and v at 0. On the first pass this makes the step
            // about 0.5 for nearly any nonzero gradient; it must start at 1, since 0 would make
            // the divisor zero.
            const double mh = m[i] / (1 - std::pow(b1, it));
            const double vh = v[i] / (1 - std::pow(b2, it));
            w[i] -= rate * mh / (std::sqrt(vh) + 1e-12);
        }
    }
    return w;
}

}  // namespace qipan::xiangqi::tune
