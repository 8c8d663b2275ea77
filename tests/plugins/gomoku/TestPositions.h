// Helpers for the engine tests: positions from lists of stones, and checks
// that a forced line really wins.
#pragma once

#include <initializer_list>
#include <utility>

#include "gomoku/core/Board.h"

namespace qipan::gomoku::testing {

using Points = std::initializer_list<std::pair<int, int>>;

// Places the stones (any order, explicit colours) and sets the side to move.
inline bool MakePosition(Board& board, Points black, Points white, Color toMove, bool renju) {
    board.Reset();
    board.SetRenju(renju);
    for (const auto& [x, y] : black) {
        if (!board.Place(CellIndex(x, y), kBlack)) {
            return false;
        }
    }
    for (const auto& [x, y] : white) {
        if (!board.Place(CellIndex(x, y), kWhite)) {
            return false;
        }
    }
    board.SetSideToMove(toMove);
    return true;
}

// True if colour c has five in a row on the board (exactly five for Black
// under renju, five or more otherwise).
inline bool HasFive(const Board& board, Color c) {
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) {
            const int cell = CellIndex(x, y);
            if (board.At(cell) != c) {
                continue;
            }
            for (int d = 0; d < 4; ++d) {
                const int step = kDirStep[d];
                if (board.At(cell - step) == c) {
                    continue;  // count each run once, from its start
                }
                int len = 0;
                while (board.At(cell + len * step) == c) {
                    ++len;
                }
                if (board.Renju() && c == kBlack ? len == 5 : len >= 5) {
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace qipan::gomoku::testing
