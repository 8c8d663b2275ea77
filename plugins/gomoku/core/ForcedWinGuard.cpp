// Searcher: the last check of the chosen move against the opponent's forced
// wins by fours (VCF) and, when the level asks, by threes (VCT).
#include <algorithm>

#include "gomoku/core/Search.h"

namespace qipan::gomoku {

void Searcher::GuardAgainstForcedWins(const RootMoves& root, SearchResult& result) {
    const Color s = board_.SideToMove();
    const Color o = Opponent(s);
    const int n = root.count;
    if (timed_) {
        threats_.SetDeadline(hardDeadline_);
    }
    const int threatVcfDepth = std::min(limits_.opponentVcfDepth, 12);
    bool checkThrees = false;
    if (limits_.opponentVctDepth > 0) {
        threats_.SetNodeLimits(std::max<int64_t>(limits_.vcfNodes, 1),
                               std::max<int64_t>(limits_.opponentVctNodes, 1));
        // A stone of ours never gives the opponent a threat it lacks: when it
        // has no forced win even with a free move, no move of ours allows one.
        board_.SetSideToMove(o);
        checkThrees = threats_.Vct(limits_.opponentVctDepth, threatVcfDepth) || threats_.Aborted();
        board_.SetSideToMove(s);
    }
    int order[2 * kBoardCells];
    int count = 0;
    order[count++] = result.move;
    const int maxChecks = checkThrees ? n : 10;
    for (int i = 0; i < n && count < maxChecks; ++i) {
        if (root.moves[i] != result.move) {
            order[count++] = root.moves[i];
        }
    }
    for (int i = 0; i < count; ++i) {
        board_.Place(order[i], s);
        bool loses = threats_.VcfFor(o, limits_.opponentVcfDepth);
        bool aborted = threats_.Aborted();
        if (!loses && !aborted && checkThrees) {
            loses = threats_.Vct(limits_.opponentVctDepth, threatVcfDepth);
            aborted = threats_.Aborted();
            // A check out of nodes or time proves nothing: the move may stand.
            if (aborted) {
                loses = false;
            }
        }
        board_.Undo();
        if (aborted && !checkThrees) {
            break;
        }
        if (!loses) {
            if (i > 0) {
                result.source = checkThrees ? "anti-vct" : "anti-vcf";
                result.score = std::min(result.score, 0);
            }
            result.move = order[i];
            break;
        }
    }
}

}  // namespace qipan::gomoku
