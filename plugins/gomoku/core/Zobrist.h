// Zobrist keys of the padded cells, fixed at compile time.
#pragma once

#include <array>
#include <cstdint>

#include "gomoku/core/Types.h"

namespace qipan::gomoku {

namespace detail {
constexpr uint64_t SplitMix(uint64_t& state) {
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::array<uint64_t, kCellCount * 2> MakeZobrist() {
    std::array<uint64_t, kCellCount * 2> keys{};
    uint64_t state = 0x5EED0F60E0C0FFEEull;
    for (auto& key : keys) {
        key = SplitMix(state);
    }
    return keys;
}
}  // namespace detail

inline constexpr std::array<uint64_t, kCellCount* 2> kZobrist = detail::MakeZobrist();
// Mixed into the key when White is to move.
inline constexpr uint64_t kZobristWhiteToMove = 0xD1B54A32D192ED03ull;

constexpr uint64_t ZobristKey(int cell, Color c) {
    return kZobrist[cell * 2 + ColorSlot(c)];
}

}  // namespace qipan::gomoku
