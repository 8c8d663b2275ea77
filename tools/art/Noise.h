// Noise: seeded, smooth 2D value noise and its fractal sum, for wood grain
// and paper. The same seed always gives the same field (no global state).
#pragma once

#include <array>
#include <cstdint>

namespace qipan::art {

class Noise {
public:
    explicit Noise(std::uint64_t seed);

    // Smooth noise in [0, 1] with features about one unit apart.
    double At(double x, double y) const;
    // Sum of `octaves` layers, each twice as fine and half as strong; [0, 1].
    double Fractal(double x, double y, int octaves) const;

    // A hash of integers in [0, 1), for scattered details.
    static double Hash(std::uint64_t seed, std::int64_t a, std::int64_t b);

private:
    double Lattice(int x, int y) const;
    std::array<std::uint16_t, 512> perm_{};
    std::array<double, 256> values_{};
};

}  // namespace qipan::art
