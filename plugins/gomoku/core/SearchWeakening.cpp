// Searcher: how the weak levels depart from the best move found.
#include <algorithm>

#include "gomoku/core/Search.h"

namespace qipan::gomoku {

void Searcher::Weaken(const RootMoves& root, bool lastComplete, SearchResult& result,
                      std::mt19937_64& rng) {
    const int n = root.count;
    if (limits_.noise > 0 && lastComplete && result.score < kWinThreshold) {
        std::uniform_int_distribution<int> spread(0, limits_.noise);
        int bestNoisy = -kInfinity;
        for (int i = 0; i < n; ++i) {
            if (root.scores[i] <= -kWinThreshold) {
                continue;
            }
            const int noisy = root.scores[i] + spread(rng);
            if (noisy > bestNoisy) {
                bestNoisy = noisy;
                result.move = root.moves[i];
            }
        }
    }
    if (limits_.blunderPercent > 0 && result.score < kWinThreshold) {
        std::uniform_int_distribution<int> percent(0, 99);
        if (percent(rng) < limits_.blunderPercent) {
            std::uniform_int_distribution<int> pick(0, std::min(n, 6) - 1);
            // A casual player's move: one of the plausible candidates by shape.
            result.move = moves_[0][pick(rng)];
            result.source = "casual";
        }
    }
}

}  // namespace qipan::gomoku
