/*
 * Sizes, wipes and fills a direct-mapped table in which the low bits of a key pick the slot.
 * Resize must run first, since it sets the mask that Store relies on.
 */
#include "xiangqi/core/TranspositionTable.h"

#include <algorithm>

#include "common/ZeroedTable.h"

namespace qipan::xiangqi {

void TranspositionTable::Resize(int megabytes) {
    megabytes = std::clamp(megabytes, 1, kMaxMegabytes);
    const std::size_t bytes = static_cast<std::size_t>(megabytes) << 20;
    std::size_t count = 1;
    // Doubling stops at the largest power of two that fits, so the mask can replace a modulo: 3 MB
    // holds 131072 entries of 16 bytes, using 2 MB.
    while (count * 2 * sizeof(TTEntry) <= bytes) {
        count *= 2;
    }
    entries_.reset(engines::AllocateZeroed<TTEntry>(count));
    count_ = count;
    mask_ = count - 1;
}

void TranspositionTable::Clear() {
    std::fill(entries_.get(), entries_.get() + count_, TTEntry{});
}

void TranspositionTable::Store(std::uint64_t key, int move, int score, int depth, Bound bound) {
    TTEntry& e = entries_[key & mask_];
    // A different position from the current search stays only if it is deeper and the new bound is
    // not exact.
    if (e.key == key || e.age != age_ || depth >= e.depth || bound == Bound::Exact) {
        if (move == 0 && e.key == key) {
            move = e.move;  // keep the known best move
        }
        e.key = key;
        e.move = static_cast<std::uint16_t>(move);
        e.score = static_cast<std::int16_t>(score);
        e.depth = static_cast<std::int8_t>(std::clamp(depth, -1, 127));
        e.bound = bound;
        e.age = age_;
    }
}

}  // namespace qipan::xiangqi
