/*
 * A direct-mapped table: the low bits of the salted key pick one slot, and the full salted key
 * kept there tells a hit from a collision. Probe and Store must mix in the same salt, and Store
 * keeps no second candidate for a slot.
 */
#include "gomoku/core/TranspositionTable.h"

#include <algorithm>

#include "common/ZeroedTable.h"

namespace qipan::gomoku {

TranspositionTable::TranspositionTable(std::size_t megabytes) {
    Resize(megabytes);
}

void TranspositionTable::Resize(std::size_t megabytes) {
    megabytes = std::clamp<std::size_t>(megabytes, 1, kMaxMegabytes);
    // With 16-byte entries 1 MB gives 65536 slots, and 3 MB gives 131072. A power of two lets
    // count - 1 act as the index mask.
    const std::size_t budget = megabytes * 1024 * 1024 / sizeof(TTEntry);
    std::size_t count = 1;
    while (count * 2 <= budget) {
        count *= 2;
    }
    entries_.reset(engines::AllocateZeroed<TTEntry>(count));
    count_ = count;
    mask_ = count - 1;
}

void TranspositionTable::Clear() {
    std::fill(entries_.get(), entries_.get() + count_, TTEntry{});
}

const TTEntry* TranspositionTable::Probe(uint64_t key) const {
    key ^= salt_;
    const TTEntry& entry = entries_[key & mask_];
    return (entry.bound != Bound::kNone && entry.key == key) ? &entry : nullptr;
}

void TranspositionTable::Store(uint64_t key, int depth, int score, Bound bound, int move) {
    key ^= salt_;
    TTEntry& entry = entries_[key & mask_];
    // An empty entry (no bound) holds nothing to keep, whatever its key.
    const bool same = entry.bound != Bound::kNone && entry.key == key;
    // Only a deeper entry for this same key and age resists; another position's entry is always
    // overwritten.
    if (same && entry.age == age_ && depth < entry.depth && bound != Bound::kExact) {
        return;
    }
    if (same && move < 0) {
        move = entry.move;
    }
    entry.key = key;
    entry.score = static_cast<int16_t>(score);
    entry.move = static_cast<int16_t>(move);
    entry.depth = static_cast<int8_t>(std::clamp(depth, -100, 100));
    entry.bound = bound;
    entry.age = age_;
}

}  // namespace qipan::gomoku
