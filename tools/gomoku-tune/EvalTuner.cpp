/*
 * Fits the weights of the engine's evaluation to recorded games by logistic regression.
 * SamplesOfGame replays a game and keeps shape counts for both sides at selected positions,
 * together with the result for the side to move. Score turns such a sample into a number, and the
 * sigmoid of that number divided by a scale is the predicted result. FitScale finds the scale for
 * given weights, and Fit then moves the weights with the scale held fixed. EngineWeights supplies
 * the engine's own values in the same slot layout that CountShapes fills.
 */
#include "EvalTuner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "gomoku/core/EvalWeights.h"

namespace qipan::gomoku::tune {
namespace {

double Sigmoid(double x) {
    return 1.0 / (1.0 + std::exp(-x));
}

double Value(const Counts& weights, const Counts& counts) {
    double sum = 0;
    for (int i = 0; i < kSlots; ++i) {
        sum += weights[static_cast<std::size_t>(i)] * counts[static_cast<std::size_t>(i)];
    }
    return sum;
}

}  // namespace

Weights EngineWeights(bool renju) {
    const EvalTable& table = EvalTableFor(renju);
    Weights weights;
    for (int p = 0; p < kShapeCount; ++p) {
        // Slot p holds pattern kFirstShape + p, the same offset CountShapes uses; the two must
        // change together.
        weights.values[static_cast<std::size_t>(p)] = table.pattern[kFirstShape + p];
    }
    weights.values[kSlotFourThree] = table.fourThree;
    weights.values[kSlotDoubleThree] = table.doubleThree;
    // The cast comes before the division, so a ratio such as 3/2 gives 1.5 and not 1.
    weights.tempo = static_cast<double>(table.tempoNum) / table.tempoDen;
    return weights;
}

// Looks at each empty cell as a possible stone of c and counts the shapes it has in the four
// directions. Black's forbidden points are left out entirely.
Counts CountShapes(Board& board, Color c) {
    Counts counts{};
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const int cell = CellIndex(x, y);
            if (!board.IsEmptyCell(cell)) {
                continue;
            }
            if (c == kBlack && (board.Flags(cell, c) & kFlagForbidden)) {
                continue;
            }
            int fours = 0;
            int threes = 0;
            for (int d = 0; d < 4; ++d) {
                const Pattern p = board.Pat(cell, d, c);
                if (p >= kFirstShape && p < kFirstShape + kShapeCount) {
                    counts[static_cast<std::size_t>(p - kFirstShape)] += 1;
                }
                fours += p == kB4 || p == kF4;
                threes += p == kF3;
            }
            // A cell enters at most one combined slot, the stronger first: one four with two
            // threes counts as four-three only, and two fours share that slot. Its single shapes
            // have already been counted above.
            if (fours >= 2 || (fours > 0 && threes > 0)) {
                counts[kSlotFourThree] += 1;
            } else if (threes >= 2) {
                counts[kSlotDoubleThree] += 1;
            }
        }
    }
    return counts;
}

// Only the mover's value is multiplied by the tempo. With tempo 1.5, own value 100 and other value
// 120 the score is 30.
double Score(const Weights& weights, const Sample& sample) {
    return weights.tempo * Value(weights.values, sample.own) - Value(weights.values, sample.other);
}

// Samples are collected in `game` and appended to `out` only after the whole line has been read,
// so a line that returns false leaves `out` unchanged.
bool SamplesOfGame(const std::string& line, bool renju, int skip, std::vector<Sample>& out) {
    std::istringstream in(line);
    std::string result;
    if (!(in >> result) || (result != "B" && result != "W" && result != "D")) {
        return false;
    }
    Board board;
    board.SetRenju(renju);
    std::vector<Sample> game;
    std::vector<Color> movers;
    std::string point;
    while (in >> point) {
        int x = -1, y = -1;
        char comma = 0;
        std::istringstream p(point);
        if (!(p >> x >> comma >> y) || comma != ',' || !OnBoard(x, y)) {
            return false;
        }
        const Color s = board.SideToMove();
        const Color o = Opponent(s);
        // Runs before the stone is played, so s is to move. A position that is passed over still
        // gets its move played, which keeps the board in step.
        if (board.MoveCount() >= skip && board.FlagCount(kFlagFive, s) == 0 &&
            board.FlagCount(kFlagFive, o) == 0 && board.FlagCount(kFlagWin4, s) == 0) {
            Sample sample;
            sample.own = CountShapes(board, s);
            sample.other = CountShapes(board, o);
            game.push_back(sample);
            movers.push_back(s);
        }
        if (!board.Play(CellIndex(x, y))) {
            return false;
        }
    }
    for (std::size_t i = 0; i < game.size(); ++i) {
        if (result == "D") {
            game[i].result = 0.5;
        } else {
            // Results are seen from the mover: after "B", positions with Black to move get 1 and
            // those with White to move 0.
            const Color winner = result == "B" ? kBlack : kWhite;
            game[i].result = movers[i] == winner ? 1.0 : 0.0;
        }
        out.push_back(game[i]);
    }
    return true;
}

double LogLoss(const Weights& weights, double scale, const std::vector<Sample>& samples) {
    if (samples.empty()) {
        return 0;
    }
    double loss = 0;
    for (const Sample& s : samples) {
        // Clamping keeps both logarithms finite, so a sample costs at most about 20.7.
        const double p = std::clamp(Sigmoid(Score(weights, s) / scale), 1e-9, 1 - 1e-9);
        loss -= s.result * std::log(p) + (1 - s.result) * std::log(1 - p);
    }
    return loss / static_cast<double>(samples.size());
}

double FitScale(const Weights& weights, const std::vector<Sample>& samples) {
    // The loss is unimodal in log(scale).
    double lo = std::log(1.0), hi = std::log(1e6);
    // Golden-section search: every round keeps about 61.8% of the interval, on the side of the
    // smaller loss. Each round evaluates the loss twice over all samples.
    const double golden = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 80; ++i) {
        const double a = hi - golden * (hi - lo);
        const double b = lo + golden * (hi - lo);
        if (LogLoss(weights, std::exp(a), samples) < LogLoss(weights, std::exp(b), samples)) {
            hi = b;
        } else {
            lo = a;
        }
    }
    return std::exp((lo + hi) / 2);
}

// Runs Adam over the full sample set in every iteration; without samples the start weights come
// back unchanged.
Weights Fit(const Weights& start, double scale, const std::vector<Sample>& samples, int iterations,
            double l2) {
    Weights w = start;
    if (samples.empty()) {
        return w;
    }
    // Parameters: the values, then the tempo; each moved in units of its own
    // starting size, so that small and large values learn alike.
    constexpr int kParams = kSlots + 1;
    std::array<double, kParams> unit{};
    for (int i = 0; i < kSlots; ++i) {
        unit[static_cast<std::size_t>(i)] =
            std::max(1.0, start.values[static_cast<std::size_t>(i)]);
    }
    unit[kSlots] = 1.0;
    std::array<double, kParams> m{}, v{};
    const double rate = 0.01, beta1 = 0.9, beta2 = 0.999;
    const double n = static_cast<double>(samples.size());
    for (int it = 1; it <= iterations; ++it) {
        std::array<double, kParams> grad{};
        for (const Sample& s : samples) {
            // Prediction minus result is the slope of the log loss in score / scale; the lines
            // below multiply it by the slope of the score in each parameter.
            const double error = Sigmoid(Score(w, s) / scale) - s.result;
            for (int i = 0; i < kSlots; ++i) {
                const auto k = static_cast<std::size_t>(i);
                grad[k] += error * (w.tempo * s.own[k] - s.other[k]) / scale;
            }
            grad[kSlots] += error * Value(w.values, s.own) / scale;
        }
        for (int i = 0; i < kParams; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const double now = i < kSlots ? w.values[k] : w.tempo;
            const double was = i < kSlots ? start.values[k] : start.tempo;
            // Multiplying by unit converts the slope to scaled parameters. The l2 term pulls
            // towards the start weights, not towards zero.
            const double g = grad[k] / n * unit[k] + 2 * l2 * (now - was) / unit[k];
            m[k] = beta1 * m[k] + (1 - beta1) * g;
            v[k] = beta2 * v[k] + (1 - beta2) * g * g;
            // Corrects the averages for starting at zero, which needs `it` to begin at 1. The
            // first step is then about 1% of the unit: a value of 200 moves by 2.
            const double mh = m[k] / (1 - std::pow(beta1, it));
            const double vh = v[k] / (1 - std::pow(beta2, it));
            const double step = rate * mh / (std::sqrt(vh) + 1e-12) * unit[k];
            if (i < kSlots) {
                w.values[k] = std::max(0.0, w.values[k] - step);
            } else {
                w.tempo = std::clamp(w.tempo - step, 0.5, 3.0);
            }
        }
    }
    return w;
}

}  // namespace qipan::gomoku::tune
