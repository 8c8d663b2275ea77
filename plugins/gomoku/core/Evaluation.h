// The static score of a position for the side to move: the evaluation
// values (EvalWeights.h) of the side to move's possible shapes, weighted by
// the rule's tempo factor, less the opponent's.
#pragma once

#include "gomoku/core/Board.h"
#include "gomoku/core/EvalWeights.h"

namespace qipan::gomoku {

inline int StaticEval(const Board& board) {
    const EvalTable& table = board.Evaluation();
    const Color s = board.SideToMove();
    return board.EvalSum(s) * table.tempoNum / table.tempoDen - board.EvalSum(Opponent(s));
}

}  // namespace qipan::gomoku
