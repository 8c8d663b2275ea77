// Alpha-beta search (principal variation search with iterative deepening,
// transposition table, history ordering) over threat-restricted candidates,
// preceded at the root by the threat-space searches.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <random>

#include "core/Board.h"
#include "core/ThreatSearch.h"
#include "core/TranspositionTable.h"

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
    // Leaves: a side to move with a four tries a VCF of this depth (within
    // `leafVcfNodes`); a found one scores as a win. 0: leaves only evaluate.
    int leafVcfDepth = 0;
    int64_t leafVcfNodes = 0;
    // Leaves where the opponent has an open three search its answers instead
    // of evaluating, up to this many plies past the iteration's depth. 0: off.
    int quiescePlies = 0;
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
    // The side to move wins by fours within the leaf's small VCF budget.
    bool LeafVcf();

    Board& board_;
    TranspositionTable& table_;
    ThreatSearch& threats_;
    SearchLimits limits_;
    int64_t nodes_ = 0;
    bool stop_ = false;
    bool timed_ = false;
    int iterationDepth_ = 0;
    std::chrono::steady_clock::time_point deadline_{};
    std::array<std::array<int16_t, 2 * kBoardCells>, kMaxPly + 2> moves_{};
    std::array<int, kCellCount> history_{};
};

}  // namespace qipan::gomoku
