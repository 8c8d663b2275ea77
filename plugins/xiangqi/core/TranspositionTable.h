// Transposition table: one entry per slot, replaced by depth and age.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <type_traits>

namespace qipan::xiangqi {

enum class Bound : std::uint8_t { None = 0, Upper = 1, Lower = 2, Exact = 3 };

struct TTEntry {
    std::uint64_t key = 0;
    std::int16_t score = 0;
    std::uint16_t move = 0;
    std::int8_t depth = 0;
    Bound bound = Bound::None;
    std::uint8_t age = 0;
    std::uint8_t pad = 0;
};
// An empty entry is all zero bytes: the table is zeroed memory (see Resize).
static_assert(std::is_trivially_copyable_v<TTEntry>);

class TranspositionTable {
public:
    static constexpr int kMaxMegabytes = 64;

    explicit TranspositionTable(int megabytes = 16) { Resize(megabytes); }
    // Sizes the table to at most `megabytes` (1..64), rounded down to a power
    // of two entries.
    void Resize(int megabytes);
    void Clear();
    void NewSearch() { ++age_; }
    int Megabytes() const { return static_cast<int>(count_ * sizeof(TTEntry) >> 20); }

    const TTEntry* Probe(std::uint64_t key) const {
        const TTEntry& e = entries_[key & mask_];
        return e.key == key ? &e : nullptr;
    }
    void Store(std::uint64_t key, int move, int score, int depth, Bound bound);

private:
    struct Free {
        void operator()(TTEntry* entries) const { std::free(entries); }
    };
    std::unique_ptr<TTEntry[], Free> entries_;
    std::size_t count_ = 0;
    std::uint64_t mask_ = 0;
    std::uint8_t age_ = 0;
};

}  // namespace qipan::xiangqi
