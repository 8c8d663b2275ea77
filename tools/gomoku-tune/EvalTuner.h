// Fits the evaluation's shape values to game results: every quiet position
// of the recorded games becomes the counts of the line shapes both sides
// could make (per empty cell and direction, as the board keeps them) and of
// the cells that combine a four with a three or two threes; a logistic
// model of "the side to move wins" on the side to move's value, weighted by
// a tempo factor, less the opponent's is fitted by gradient descent.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "gomoku/core/Board.h"

namespace qipan::gomoku::tune {

// The shapes the tuner fits: kB1..kF4 (the five is a win, not a value).
constexpr int kFirstShape = kB1;
constexpr int kShapeCount = kF4 - kB1 + 1;
// Feature slots per colour: the shapes, then the four-three and
// double-three combination cells.
constexpr int kSlotFourThree = kShapeCount;
constexpr int kSlotDoubleThree = kShapeCount + 1;
constexpr int kSlots = kShapeCount + 2;

using Counts = std::array<double, kSlots>;

struct Sample {
    Counts own{};         // the side to move
    Counts other{};       // the opponent
    double result = 0.5;  // 1 the side to move won the game, 0 it lost
};

struct Weights {
    Counts values{};
    double tempo = 1.2;  // the side to move's values count this much more
};

// The engine's evaluation weights of a rule as they stand.
Weights EngineWeights(bool renju);

// Counts of a position for colour c (forbidden points of renju Black count
// nothing, as the board's evaluation sums do).
Counts CountShapes(Board& board, Color c);
// The evaluation the weights give: tempo * value(side to move) - value(opponent).
double Score(const Weights& weights, const Sample& sample);

// Quiet positions of one recorded game ("B 7,7 8,8 ..." / "W ..." / "D ...")
// from move `skip` on: neither side can make five and the side to move has
// no open four to make (the game is decided there, not judged). False when
// the line is malformed.
bool SamplesOfGame(const std::string& line, bool renju, int skip, std::vector<Sample>& out);

// Mean log-loss of sigmoid(score / scale) against the results.
double LogLoss(const Weights& weights, double scale, const std::vector<Sample>& samples);
// The scale that best fits the given weights (golden-section search).
double FitScale(const Weights& weights, const std::vector<Sample>& samples);
// Gradient descent (Adam) on the values and the tempo from `start`, the
// scale held; values stay non-negative. `l2` pulls each parameter towards
// its start (in units of its starting size), against fitting the few games
// a short run records.
Weights Fit(const Weights& start, double scale, const std::vector<Sample>& samples, int iterations,
            double l2 = 0);

}  // namespace qipan::gomoku::tune
