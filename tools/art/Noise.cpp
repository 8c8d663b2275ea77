/*
 * Builds a repeatable random field from a seed and reads it smoothly. The constructor fills a
 * value table and a shuffled index table; At blends four lattice values, and Fractal adds up
 * layers of At. Hash uses neither table.
 */
#include "Noise.h"

#include <cmath>

namespace qipan::art {

namespace {

// Advances the caller's state, so repeated calls give a sequence.
std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

// Flat at 0 and 1, so cells join without visible creases.
double Fade(double t) {
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

}  // namespace

Noise::Noise(std::uint64_t seed) {
    std::uint64_t state = seed;
    std::array<std::uint16_t, 256> p{};
    for (std::size_t i = 0; i < p.size(); ++i) {
        p[i] = static_cast<std::uint16_t>(i);
        // The top 53 bits divided by 2^53 give a double in [0, 1).
        values_[i] = static_cast<double>(SplitMix(state) >> 11U) * (1.0 / 9007199254740992.0);
    }
    for (std::size_t i = p.size() - 1; i > 0; --i) {
        const std::size_t j = SplitMix(state) % (i + 1);
        std::swap(p[i], p[j]);
    }
    // Stored twice because Lattice indexes up to 255 + 255 = 510.
    for (std::size_t i = 0; i < perm_.size(); ++i) {
        perm_[i] = p[i & 255U];
    }
}

double Noise::Lattice(int x, int y) const {
    // The field repeats every 256 units; -1 becomes 255.
    const auto xi = static_cast<std::size_t>(x & 255);
    const auto yi = static_cast<std::size_t>(y & 255);
    return values_[perm_[perm_[xi] + yi]];
}

double Noise::At(double x, double y) const {
    // Floor, not a cast, keeps the fraction in [0, 1) below zero: -0.3 gives cell -1 and 0.7.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = Fade(x - fx);
    const double ty = Fade(y - fy);
    const double a = Lattice(ix, iy);
    const double b = Lattice(ix + 1, iy);
    const double c = Lattice(ix, iy + 1);
    const double d = Lattice(ix + 1, iy + 1);
    const double top = a + (b - a) * tx;
    const double bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double Noise::Fractal(double x, double y, int octaves) const {
    double sum = 0.0;
    double weight = 0.0;
    double amplitude = 1.0;
    for (int i = 0; i < octaves; ++i) {
        sum += At(x, y) * amplitude;
        weight += amplitude;
        x = x * 2.0 + 17.3;
        y = y * 2.0 + 31.7;
        amplitude *= 0.5;
    }
    // Three octaves divide by 1.75; `octaves` must be at least 1.
    return sum / weight;
}

double Noise::Hash(std::uint64_t seed, std::int64_t a, std::int64_t b) {
    std::uint64_t state = seed ^ (static_cast<std::uint64_t>(a) * 0x9E3779B185EBCA87ULL) ^
                          (static_cast<std::uint64_t>(b) * 0xC2B2AE3D27D4EB4FULL);
    return static_cast<double>(SplitMix(state) >> 11U) * (1.0 / 9007199254740992.0);
}

}  // namespace qipan::art
