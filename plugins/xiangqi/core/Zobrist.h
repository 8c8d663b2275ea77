// Hash keys for positions, fixed at compile time (read-only tables).
#pragma once

#include <array>
#include <cstdint>

namespace qipan::xiangqi {

// Rows cover piece codes up to 22 and columns cover all 256 mailbox squares, so both index
// directly without remapping.
struct ZobristTables {
    std::array<std::array<std::uint64_t, 256>, 24> piece{};
    std::uint64_t side = 0;
};

// Advances the caller's state, so successive calls differ. The mixing steps are invertible, which
// keeps all 6145 keys drawn by MakeZobrist distinct.
constexpr std::uint64_t SplitMix(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr ZobristTables MakeZobrist() {
    ZobristTables t{};
    std::uint64_t state = 0x5851F42D4C957F2DULL;
    for (auto& row : t.piece) {
        for (auto& key : row) {
            key = SplitMix(state);
        }
    }
    t.side = SplitMix(state);
    return t;
}

inline constexpr ZobristTables kZobrist = MakeZobrist();

}  // namespace qipan::xiangqi
