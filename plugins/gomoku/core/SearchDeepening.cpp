// Searcher: iterative deepening at the root (principal variation search,
// the root's candidates re-ordered by each complete iteration).
#include <algorithm>

#include "gomoku/core/Search.h"

namespace qipan::gomoku {

// Each depth searches root.moves in the order the last complete depth left them. When a stop cuts
// a depth short, root keeps the moves and scores of that complete one.
bool Searcher::Deepen(RootMoves& root, SearchResult& result) {
    const int n = root.count;
    const bool fullWindow = limits_.noise > 0;
    bool lastComplete = false;
    for (int depth = 1; depth <= std::max(1, limits_.maxDepth); ++depth) {
        iterationDepth_ = depth;
        std::array<int, 2 * kBoardCells> iterScores;
        int best = -kInfinity;
        int bestMove = kNoMove;
        const int searched =
            SearchRootIteration(depth, root, fullWindow, iterScores, best, bestMove);
        if (searched == 0) {
            break;
        }
        lastComplete = searched == n;
        // A cut-off iteration began with the previous best move, so its partial result counts if
        // it confirms that move or beats the old score. With an old score of 40, another move at
        // 25 is ignored.
        if (lastComplete || best > result.score || bestMove == result.move) {
            result.move = bestMove;
            result.score = best;
            result.depth = depth;
        }
        if (lastComplete) {
            std::copy(iterScores.begin(), iterScores.begin() + n, root.scores.begin());
            // Best first for the next iteration, others by this iteration's score.
            for (int i = 1; i < n; ++i) {
                const int16_t m = root.moves[i];
                const int sc = root.scores[i];
                int j = i - 1;
                // The strict comparison keeps ties in order, so the iteration's best move comes
                // first: 10, 30, 30 becomes 30, 30, 10 with the earlier 30 in front.
                while (j >= 0 && root.scores[j] < sc) {
                    root.moves[j + 1] = root.moves[j];
                    root.scores[j + 1] = root.scores[j];
                    --j;
                }
                root.moves[j + 1] = m;
                root.scores[j + 1] = sc;
            }
        }
        if (stop_ || best >= kWinThreshold || best <= -kWinThreshold) {
            break;
        }
    }
    return lastComplete;
}

int Searcher::SearchRootIteration(int depth, const RootMoves& root, bool fullWindow,
                                  std::array<int, 2 * kBoardCells>& scores, int& best,
                                  int& bestMove) {
    const Color s = board_.SideToMove();
    std::fill(scores.begin(), scores.begin() + root.count, -kInfinity);
    int alpha = -kInfinity;
    int searched = 0;
    for (int i = 0; i < root.count; ++i) {
        const int move = root.moves[i];
        board_.Place(move, s);
        int score;
        // Weaken adds noise to each move's score, so with noise every move needs the full window;
        // otherwise later moves only face a test against alpha.
        if (i == 0 || fullWindow) {
            score = -Pvs(depth - 1, -kInfinity, fullWindow ? kInfinity : -alpha, 1, true);
        } else {
            score = -Pvs(depth - 1, -alpha - 1, -alpha, 1, false);
            // With alpha 30 the child was searched in the window (-31, -30); a result of 45 only
            // shows the move is better, so it is searched again for its real score.
            if (score > alpha && !stop_) {
                score = -Pvs(depth - 1, -kInfinity, -alpha, 1, true);
            }
        }
        board_.Undo();
        // The interrupted score is dropped, but only after Undo has restored the board.
        if (stop_) {
            break;
        }
        ++searched;
        scores[i] = score;
        if (score > best) {
            best = score;
            bestMove = move;
            alpha = std::max(alpha, score);
        }
    }
    return searched;
}

}  // namespace qipan::gomoku
