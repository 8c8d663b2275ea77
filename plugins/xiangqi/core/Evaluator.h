// Static evaluation: material, piece-square tables, mobility, general
// safety and endgame knowledge. Scores are from the side to move's view.
#pragma once

#include <array>

#include "xiangqi/core/EvalWeights.h"
#include "xiangqi/core/Position.h"

namespace qipan::xiangqi {

// The evaluation's parts from red's view: the unweighted fixed part, the
// weighted terms' counts (red minus black) and the endgame scale (of 16)
// that applies when red, or black, is the side ahead.
struct EvalTerms {
    int fixed = 0;
    std::array<int, kTermCount> counts{};
    int redStrongScale = 16;
    int blackStrongScale = 16;
};

class Evaluator {
public:
    static constexpr int kTempo = 10;

    int Evaluate(const Position& pos) const;
    // Value of a piece for move ordering and pruning margins.
    static int PieceValue(int piece);

    // The parts Evaluate sums, for the tuner; FromTerms(pos, Terms(pos),
    // kEvalWeights) equals Evaluate(pos) unless the material is bare.
    static EvalTerms Terms(const Position& pos);
    static int FromTerms(const Position& pos, const EvalTerms& terms,
                         const std::array<int, kTermCount>& weights);

private:
    static void SideTerms(const Position& pos, Side s, int phase, EvalTerms& t);
    static void Safety(const Position& pos, Side s, int sign, EvalTerms& t);
    static int EndgameScale(const Position& pos, Side strong);
};

}  // namespace qipan::xiangqi
