// The opening book is only a suggestion: before a book move is played, a
// short search makes sure it does not lose to the position's best move by
// more than a small margin (a book line can meet a position where the
// other side has just left material hanging).
#pragma once

#include <vector>

#include "xiangqi/core/Search.h"

namespace qipan::xiangqi {

// Short searches of the check: fixed depth and nodes, so the answer does
// not depend on the machine's speed.
inline constexpr int kBookCheckDepth = 6;
inline constexpr std::uint64_t kBookCheckNodes = 40000;
inline constexpr int kBookMargin = 40;  // centipawns the book move may trail by

// True when `bookMove` scores within kBookMargin of the best root move that
// is not in `excluded`.
bool BookMoveHolds(Searcher& searcher, const Position& pos, Move bookMove,
                   const std::vector<Move>& excluded);

}  // namespace qipan::xiangqi
