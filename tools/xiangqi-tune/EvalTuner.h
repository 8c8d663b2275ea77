// Fitting the evaluation's weighted terms (xiangqi/core/EvalWeights.h) to
// game results: each quiet position of a recorded game is a sample whose
// red-view score should predict red's result through a logistic curve.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "xiangqi/core/Evaluator.h"

namespace qipan::xiangqi::tune {

using Weights = std::array<double, kTermCount>;

struct Sample {
    EvalTerms terms;
    int redTempo = 0;     // the tempo bonus from red's view
    double result = 0.5;  // red's result: 1, 0.5 or 0
    // What the fit predicts: the result, or a blend of it with a deeper
    // search's view of the position (BlendTargets).
    double target = 0.5;
    int searchScore = 0;  // red-view score of a search from the position (LabelBySearch)
    std::string fen;      // the position, for LabelBySearch
};

Weights EngineWeights();

// Reads one line of a match log ("game N RESULT REASON: MOVE MOVE ...",
// moves in ICCS from the start position) and adds its quiet positions past
// the first `skip` plies: not in check, and neither the move before nor
// the move after is a capture. False when the line is not such a game.
bool SamplesOfGame(const std::string& line, int skip, std::vector<Sample>& out);

// Scores every sample by a search of `depth` plies (at most `nodes` nodes
// each, 0 for no limit) from its position, red's view, mates cut to +-3000;
// `threads` searchers share the work.
void LabelBySearch(std::vector<Sample>& samples, int depth, std::uint64_t nodes, int threads);
// Sets each target to lambda * result + (1 - lambda) * sigmoid(scale *
// search score): lambda 1 fits the game results alone, 0 the search alone.
void BlendTargets(std::vector<Sample>& samples, double scale, double lambda);

// Red-view score of a sample under the weights, the endgame scale applied.
double RedScore(const Weights& w, const Sample& s);
// Mean squared error of sigmoid(scale * score) against the targets.
double Error(const Weights& w, double scale, const std::vector<Sample>& samples);
// The scale that best fits sigmoid(scale * score) to the game results (not
// the targets) for the given weights: fitted first, then kept.
double FitScale(const Weights& w, std::vector<Sample> samples);
// Gradient descent on Error plus l2 * sum of squared relative changes from
// `start`; the material terms (a piece on the board, and the horse's and
// cannon's change with the phase) stay as they are when `keepMaterial`
// holds.
Weights Fit(const Weights& start, double scale, const std::vector<Sample>& samples, int iterations,
            double l2, bool keepMaterial);

}  // namespace qipan::xiangqi::tune
