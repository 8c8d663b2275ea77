// Rng: a small seeded generator (SplitMix64) for noise; the same seed
// always gives the same sound.
#pragma once

#include <cstdint>

namespace qipan::sound {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }
    // Uniform in [-1, 1).
    double Signed() {
        return static_cast<double>(Next() >> 11U) * (2.0 / 9007199254740992.0) - 1.0;
    }

private:
    std::uint64_t state_;
};

}  // namespace qipan::sound
