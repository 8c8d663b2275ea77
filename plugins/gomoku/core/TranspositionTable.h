// Hash table of searched positions keyed by Zobrist key. Sized once, in
// megabytes (a power-of-two number of 16-byte entries), never grown during
// a search.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <type_traits>

namespace qipan::gomoku {

enum class Bound : uint8_t { kNone = 0, kUpper = 1, kLower = 2, kExact = 3 };

struct TTEntry {
    uint64_t key = 0;
    int16_t score = 0;
    int16_t move = -1;
    int8_t depth = 0;
    Bound bound = Bound::kNone;
    uint8_t age = 0;
    uint8_t pad = 0;
};
// The table is zeroed memory (see Resize): an entry of all zero bytes has no
// bound and counts as empty, whatever its key, as a cleared one does.
static_assert(std::is_trivially_copyable_v<TTEntry>);

class TranspositionTable {
public:
    static constexpr std::size_t kMaxMegabytes = 64;

    explicit TranspositionTable(std::size_t megabytes = 16);

    // Resizes to the largest power of two entries within `megabytes`
    // (1..kMaxMegabytes; other values are clamped). Clears the table.
    void Resize(std::size_t megabytes);
    void Clear();
    void NewSearch() { ++age_; }
    // Keys are stored and looked up mixed with this salt: what was stored
    // under one salt is not found under another (and is again once the salt
    // is back), without writing the table. The engine gives each
    // forbidden-move rule its own.
    void SetKeySalt(uint64_t salt) { salt_ = salt; }
    std::size_t SizeBytes() const { return count_ * sizeof(TTEntry); }

    // The entry for `key`, or nullptr.
    const TTEntry* Probe(uint64_t key) const;
    // Starts loading the entry for `key` into the cache ahead of its probe.
    void Prefetch(uint64_t key) const { __builtin_prefetch(&entries_[(key ^ salt_) & mask_]); }
    void Store(uint64_t key, int depth, int score, Bound bound, int move);

private:
    struct Free {
        void operator()(TTEntry* entries) const { std::free(entries); }
    };
    std::unique_ptr<TTEntry[], Free> entries_;
    std::size_t count_ = 0;
    std::size_t mask_ = 0;
    uint8_t age_ = 0;
    uint64_t salt_ = 0;
};

// Mate scores are stored relative to the node, not the root.
inline int ScoreToTT(int score, int ply, int winThreshold) {
    if (score >= winThreshold) {
        return score + ply;
    }
    if (score <= -winThreshold) {
        return score - ply;
    }
    return score;
}
inline int ScoreFromTT(int score, int ply, int winThreshold) {
    if (score >= winThreshold) {
        return score - ply;
    }
    if (score <= -winThreshold) {
        return score + ply;
    }
    return score;
}

}  // namespace qipan::gomoku
