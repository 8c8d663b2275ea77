// Static evaluation: material, piece-square tables, mobility, general
// safety and endgame knowledge. Scores are from the side to move's view.
#pragma once

#include "xiangqi/core/Position.h"

namespace qipan::xiangqi {

class Evaluator {
public:
    int Evaluate(const Position& pos) const;
    // Value of a piece for move ordering and pruning margins.
    static int PieceValue(int piece);

private:
    int SideScore(const Position& pos, Side s, int phase) const;
    int Safety(const Position& pos, Side s) const;
};

}  // namespace qipan::xiangqi
