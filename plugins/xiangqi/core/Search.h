// Principal variation search with iterative deepening, a transposition
// table, quiescence, null move, late move reductions, killer and history
// ordering, check extensions and repetition-aware scores.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "xiangqi/core/Evaluator.h"
#include "xiangqi/core/Position.h"
#include "xiangqi/core/TranspositionTable.h"

namespace qipan::xiangqi {

struct SearchLimits {
    int depth = 64;           // deepest iteration
    std::uint64_t nodes = 0;  // 0: no node limit
    int timeMs = 0;           // 0: no time limit; otherwise the hard limit
    bool cpuTime = false;     // timeMs counts this thread's processor time, not the wall clock
    int noise = 0;            // > 0: the root move is picked with random noise of this size
    const std::atomic<bool>* stop = nullptr;  // set from outside to end the search
    std::vector<Move> excludedRootMoves;      // never played from the root
    // Iterations are started until the time is up (a fixed time per move is
    // used to its end); otherwise none starts past half of timeMs.
    bool wholeTime = false;
};

struct SearchInfo {
    int depth = 0;
    int score = 0;
    std::uint64_t nodes = 0;
    int timeMs = 0;
    std::vector<Move> pv;
};

struct SearchResult {
    Move best = kNoMove;
    int score = 0;
    int depth = 0;
    std::uint64_t nodes = 0;
    int timeMs = 0;
    // The time limit ended the search (or kept it from starting a deeper
    // iteration); false when it ended at its depth or node limit, or found mate.
    bool clockStopped = false;
};

// Score for a side that repeats with a forbidden perpetual check; kept
// below the mate range so it never reads as a mate in N.
constexpr int kBanScore = 20000;

class Searcher {
public:
    explicit Searcher(int hashMegabytes = 16);

    void SetHashSize(int megabytes) { tt_.Resize(megabytes); }
    int HashSize() const { return tt_.Megabytes(); }
    void Clear();
    void Seed(std::uint32_t value) { rng_.seed(value); }

    using InfoCallback = std::function<void(const SearchInfo&)>;
    SearchResult Search(const Position& root, const SearchLimits& limits,
                        const InfoCallback& onIteration = {});

private:
    int Pvs(int alpha, int beta, int depth, int ply, bool allowNull);
    int Quiesce(int alpha, int beta, int ply);
    int RepetitionScore(int ply) const;
    bool TimeUp();
    int ElapsedForLimit() const;
    bool ExcludedAtRoot(Move m) const;
    bool NullMoveAllowed() const;
    void ScoreMoves(const MoveList& list, std::array<int, kMaxMoves>& scores, Move ttMove,
                    int ply) const;
    Move* CounterSlot();
    Move PickNoisyMove(int depth, int noise);
    int Evaluate();

    Position pos_;
    Evaluator eval_;
    TranspositionTable tt_;
    struct EvalEntry {
        std::uint64_t key = 0;
        int score = 0;
    };
    static constexpr std::size_t kEvalCacheSize = 1 << 16;
    std::vector<EvalEntry> evalCache_ = std::vector<EvalEntry>(kEvalCacheSize);
    std::array<std::array<Move, 2>, kMaxPly + 1> killers_{};
    // Quiet-move history by moved piece and target square, kept within
    // +-kHistoryMax by the gravity update.
    std::array<std::array<int, 256>, 24> history_{};
    // Late move reductions by depth and move number.
    std::array<std::array<std::int8_t, 64>, 64> reductions_{};
    // Static evaluation by ply (-kInfinity in check), for the improving flag.
    std::array<int, kMaxPly + 2> evalStack_{};
    // Quiet reply that last refuted a move, by the moved piece and its square.
    std::array<std::array<Move, 256>, 24> counters_{};
    std::array<std::array<Move, kMaxPly + 1>, kMaxPly + 1> pv_{};
    std::array<int, kMaxPly + 1> pvLength_{};
    std::mt19937 rng_{0x5eed};

    SearchLimits limits_;
    std::chrono::steady_clock::time_point start_;
    double cpuStart_ = 0.0;
    std::uint64_t nodes_ = 0;
    bool stopped_ = false;
    bool clockStopped_ = false;
    Move rootBest_ = kNoMove;
    int rootScore_ = 0;
};

}  // namespace qipan::xiangqi
