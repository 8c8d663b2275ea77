// Static evaluation: material, piece-square tables, mobility, general
// safety and endgame knowledge. Scores are from the side to move's view.
#pragma once

#include "xiangqi/core/Position.h"

namespace xq {

class Evaluator {
public:
    int evaluate(const Position& pos) const;
    // Value of a piece for move ordering and pruning margins.
    static int pieceValue(int piece);

private:
    int sideScore(const Position& pos, Side s, int phase) const;
    int safety(const Position& pos, Side s) const;
};

}  // namespace xq
