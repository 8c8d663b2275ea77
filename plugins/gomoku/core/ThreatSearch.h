// Threat-space search: VCF (victory by continuous fours) and VCT (victory
// by continuous threats: fours and open threes) for one attacking colour,
// with the forced winning line (attacker's moves at even steps, the
// longest-resisting defence at odd steps).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "gomoku/core/Board.h"

namespace qipan::gomoku {

class ThreatSearch {
public:
    static constexpr int kMaxLine = 96;

    explicit ThreatSearch(Board& board);

    // Node budgets; a search that runs out answers "not found".
    void SetNodeLimits(int64_t vcfNodes, int64_t vctNodes) {
        vcfLimit_ = vcfNodes;
        vctLimit_ = vctNodes;
    }

    // Optional wall-clock stop (a search past it answers "not found").
    void SetDeadline(std::chrono::steady_clock::time_point deadline) {
        deadline_ = deadline;
        timed_ = true;
    }
    void ClearDeadline() { timed_ = false; }

    // Does the side to move win by fours within `depth` of its own fours?
    bool Vcf(int depth);
    // Does the side to move win by fours and threes within `depth` threats?
    // Every defence is answered; VCF is tried (up to `vcfDepth`) at each step.
    bool Vct(int depth, int vcfDepth);
    // Does `attacker` (not necessarily to move) have a VCF?
    bool VcfFor(Color attacker, int depth);

    // The line found by the last successful search.
    int LineLength() const { return lineLen_; }
    int LineMove(int i) const { return (i >= 0 && i < lineLen_) ? line_[i] : kNoMove; }

    int64_t VcfNodes() const { return vcfNodes_; }
    int64_t VctNodes() const { return vctNodes_; }
    void ResetCounters() { vcfNodes_ = vctNodes_ = 0; }
    // Forgets cached failures (needed when the rule changes: keys do not
    // include it).
    void ClearCaches();
    bool Aborted() const { return aborted_; }

private:
    bool VcfNode(Color s, int depth, int ply);
    bool VctNode(Color s, int depth, int ply);
    // Forced reply after a four of `s` at ply: the defence, or the win. -1:
    // the four wins outright; otherwise the defence cell.
    int FourReply(Color s, int ply, bool& wins);
    template <typename Score>
    int CollectSorted(int ply, Score score);
    int CollectFours(Color s, int ply);
    int CollectThreats(Color s, int ply);
    int CollectDefences(Color s, int ply);
    void FinishWithFive(Color s, int ply);
    int AnyLegalMove(Color c);
    bool CacheFails(uint64_t key, int depth, bool vct) const;
    void CacheStore(uint64_t key, int depth, bool vct);

    Board& board_;
    int64_t vcfLimit_ = 200000;
    int64_t vctLimit_ = 200000;
    int64_t vcfNodes_ = 0;
    int64_t vctNodes_ = 0;
    int64_t vcfBudgetEnd_ = 0;
    int64_t vctBudgetEnd_ = 0;
    int vctVcfDepth_ = 0;
    bool aborted_ = false;
    bool timed_ = false;
    std::chrono::steady_clock::time_point deadline_{};
    bool OutOfBudget(int64_t end);
    int lineLen_ = 0;
    std::array<int16_t, kMaxLine + 4> line_{};
    std::array<std::array<int16_t, kMaxLine + 4>, kMaxLine> saved_{};
    std::array<std::array<int16_t, 2 * kBoardCells>, kMaxLine> moves_{};

    struct CacheEntry {
        uint64_t key = 0;
        int8_t depth = -1;
    };
    std::vector<CacheEntry> vcfCache_;
    std::vector<CacheEntry> vctCache_;
};

}  // namespace qipan::gomoku
