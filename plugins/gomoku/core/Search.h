// Alpha-beta search (principal variation search with iterative deepening,
// transposition table, history ordering) over threat-restricted candidates,
// preceded at the root by the threat-space searches.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <random>

#include "gomoku/core/Board.h"
#include "gomoku/core/ThreatSearch.h"
#include "gomoku/core/TranspositionTable.h"

namespace qipan::gomoku {

struct SearchLimits {
    int maxDepth = 8;
    int64_t maxNodes = 0;  // 0: no node cap
    int timeMs = 0;        // 0: no time cap
    int vcfDepth = 0;      // own fours; 0 disables VCF at the root
    int64_t vcfNodes = 0;
    int vctDepth = 0;  // own threats; 0 disables VCT at the root
    int64_t vctNodes = 0;
    int opponentVcfDepth = 0;  // 0: do not check the opponent's VCF at the root
    // The chosen move must also leave the opponent no forced win by threats
    // (VCT of this depth, each check within `opponentVctNodes`); 0: not checked.
    int opponentVctDepth = 0;
    int64_t opponentVctNodes = 0;
    int noise = 0;           // random score spread at the root (weak levels)
    int blunderPercent = 0;  // chance of a random reasonable move (weak levels)
    int branching = 20;      // candidates searched per node
    // A move given at most `shortTimeMs` (> 0) searches `shortBranching`
    // candidates per node instead: with little time a narrower beam's extra
    // depth is worth more than the moves it leaves out. 0: off.
    int shortTimeMs = 0;
    int shortBranching = 0;
    // Leaves: a side to move with a four tries a VCF of this depth (within
    // `leafVcfNodes`); a found one scores as a win. 0: leaves only evaluate.
    int leafVcfDepth = 0;
    int64_t leafVcfNodes = 0;
    // Leaves where the side to move can make an open three (and the
    // opponent has no four to answer with) try a VCT of this many threats
    // (within `leafVctNodes`); a found one scores as a win. 0: off.
    int leafVctDepth = 0;
    int64_t leafVctNodes = 0;
    // Inner nodes with at least `nodeVctPlies` plies left, where the side to
    // move can make an open three and faces no five, try a VCT of this many
    // threats (within `nodeVctNodes`) before their moves. 0: off.
    int nodeVctDepth = 0;
    int nodeVctPlies = 3;
    int64_t nodeVctNodes = 0;
    // Leaves where the opponent has an open three search its answers instead
    // of evaluating, up to this many plies past the iteration's depth. 0: off.
    int quiescePlies = 0;
    // Move ordering: the two moves that last cut off at a ply are tried
    // right after the table's move (0: ordering by shape and history only).
    int killers = 0;
    // Move ordering: the move that last cut off after the opponent's last
    // move is tried right after the killers (0: off).
    int counterMove = 0;
    // Reverse futility: a non-principal node with at most 2 plies left, where
    // the opponent has no open three, returns its evaluation when that stays
    // at least beta with this margin a ply to spare. 0: off.
    int reverseFutility = 0;
    // Futility at the last ply: a non-principal node whose evaluation plus
    // this margin cannot reach alpha, the opponent without an open three,
    // searches only the moves that make a four or an open three. 0: off.
    int futility = 0;
    // Late-move pruning: a non-principal node with at most 2 plies left, where
    // the opponent has no open three, searches at most this many moves a ply
    // left besides those that make a four or an open three; a node whose
    // searched moves all lose searches the others too. 0: off.
    int lateMovePrune = 0;
    // A side to move with a four-three, the opponent unable to make a four,
    // scores as a win (White only under renju). 0: off.
    int fourThreeWin = 0;
    // Each search first divides the history counts by 2^historyShift
    // (0: they add up over the whole game).
    int historyShift = 0;
    // Late-move reductions: 0 one ply for the fifth move on at depth 3 and
    // more; 1 also two plies for the ninth on at depth 5 and more, and none
    // for moves that make a four or an open three.
    int lmr = 0;
    // Transposition table size for this search in MB (0: the engine's own).
    int hashMegabytes = 0;
};

struct SearchResult {
    int move = kNoMove;
    int score = 0;
    int depth = 0;
    int64_t nodes = 0;
    int64_t vcfNodes = 0;
    int64_t vctNodes = 0;
    int rootCandidates = 0;
    const char* source = "none";
};

class Searcher {
public:
    static constexpr int kMaxPly = 64;

    Searcher(Board& board, TranspositionTable& table, ThreatSearch& threats);

    SearchResult Think(const SearchLimits& limits, std::mt19937_64& rng);
    // Plain fixed-depth alpha-beta from the current position (benchmarks).
    int SearchFixedDepth(int depth, int64_t& nodes);

private:
    int Pvs(int depth, int alpha, int beta, int ply, bool pvNode);
    int Evaluate() const;
    // Candidate moves, best first. Below the root only the best `branching`
    // unless `all`; `capped` (if given) tells whether any were left out.
    int GenerateMoves(int ply, int ttMove, int16_t* out, bool all, bool* capped);
    bool CheckStop();
    int FallbackMove();
    bool RootWinByThreat(Color s, int& move);

    // The root's candidates, best first once an iteration completed, with
    // the scores of the last complete iteration.
    struct RootMoves {
        std::array<int16_t, 2 * kBoardCells> moves{};
        std::array<int, 2 * kBoardCells> scores{};
        int count = 0;
    };
    // Think's steps (SearchRoot.cpp, SearchDeepening.cpp, SearchWeakening.cpp,
    // ForcedWinGuard.cpp).
    void BeginThink(const SearchLimits& limits);
    // A move found without the alpha-beta search: the first stone, a five,
    // the block of the opponent's five, or a forced win by fours or threes.
    bool RootShortcut(SearchResult& result);
    // Iterative deepening over the root's candidates; true when the last
    // iteration searched them all.
    bool Deepen(RootMoves& root, SearchResult& result);
    // One iteration at `depth`; `scores` receives each searched move's score.
    // Returns how many moves were searched before a stop.
    int SearchRootIteration(int depth, const RootMoves& root, bool fullWindow,
                            std::array<int, 2 * kBoardCells>& scores, int& best, int& bestMove);
    // Weak levels: noise on the root scores and the occasional casual move.
    void Weaken(const RootMoves& root, bool lastComplete, SearchResult& result,
                std::mt19937_64& rng);
    // Prefers a move after which the opponent has no forced win by fours
    // (and, when the level asks, by threes).
    void GuardAgainstForcedWins(const RootMoves& root, SearchResult& result);
    // A legal move in the result (the fallback otherwise) and the counters.
    SearchResult Finish(SearchResult result);
    // An empty cell where `s` makes a four and an open three at once.
    bool HasFourThree(Color s) const;
    // The side to move wins by fours within the leaf's small VCF budget.
    bool LeafVcf();
    // The side to move wins by fours and threes within the leaf's VCT budget.
    bool LeafVct();
    // A VCT for the side to move within `nodes` threat-search nodes.
    bool BudgetVct(int depth, int64_t nodes);

    Board& board_;
    TranspositionTable& table_;
    ThreatSearch& threats_;
    SearchLimits limits_;
    int64_t nodes_ = 0;
    bool stop_ = false;
    bool timed_ = false;
    int iterationDepth_ = 0;
    std::chrono::steady_clock::time_point deadline_{};
    // The whole move's time: the last checks of the opponent's threats may
    // use what the alpha-beta search (stopped at deadline_) left.
    std::chrono::steady_clock::time_point hardDeadline_{};
    std::array<std::array<int16_t, 2 * kBoardCells>, kMaxPly + 2> moves_{};
    std::array<int, kCellCount> history_{};
    std::array<std::array<int16_t, 2>, kMaxPly + 2> killers_{};
    std::array<int16_t, kCellCount> counterMoves_{};
};

}  // namespace qipan::gomoku
