#include "xiangqi/core/BookCheck.h"

#include <algorithm>

namespace qipan::xiangqi {

bool BookMoveHolds(Searcher& searcher, const Position& pos, Move bookMove,
                   const std::vector<Move>& excluded) {
    if (std::find(excluded.begin(), excluded.end(), bookMove) != excluded.end()) {
        return false;
    }
    SearchLimits limits;
    limits.depth = kBookCheckDepth;
    limits.nodes = kBookCheckNodes;
    limits.excludedRootMoves = excluded;
    const SearchResult best = searcher.Search(pos, limits);
    if (best.best == bookMove || best.depth == 0) {
        return true;  // the book move is the best, or the only legal move
    }
    // The book move alone: the reply position one ply shallower.
    Position after = pos;
    after.MakeMove(bookMove);
    MoveList replies;
    after.GenerateLegal(replies);
    if (replies.size == 0) {
        return true;  // it ends the game at once
    }
    limits.depth = std::max(1, best.depth - 1);
    limits.excludedRootMoves.clear();
    const SearchResult reply = searcher.Search(after, limits);
    return -reply.score >= best.score - kBookMargin;
}

}  // namespace qipan::xiangqi
