// SoundMeasure: figures of a recorded sound as a player hears it: peak and
// RMS level (dB below full scale), samples at full scale (clipped), the
// silence between the start of a voice and the sound's onset, and for a
// loop the jump at its seam.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qipan::soundcheck {

struct Level {
    double peakDb = -200.0;
    double rmsDb = -200.0;
    std::size_t clipped = 0;  // samples at or beyond full scale
};

// Onset: the first sample at or above this level counts as sound.
constexpr double kOnsetDb = -50.0;

// One channel of interleaved samples.
std::vector<std::int16_t> Channel(std::span<const std::int16_t> interleaved, int channels,
                                  int channel);
Level Measure(std::span<const std::int16_t> samples);
// Frames from `from` to the first sample at or above kOnsetDb; -1 for none.
std::int64_t OnsetFrames(std::span<const std::int16_t> samples, std::size_t from);

// The step between the last sample of one pass of a loop and the first of
// the next, against the steps within the loop: the seam's step, the largest
// step inside the loop and how many steps inside are at least as large
// (one in a thousand or fewer means the seam stands out as a click).
struct Seam {
    double stepDb = -200.0;     // the seam's step, dB of full scale
    double largestDb = -200.0;  // the largest step within the loop
    double shareAsLarge = 0.0;  // share of steps within at least the seam's
    double levelJumpDb = 0.0;   // RMS of 20 ms after the seam against 20 ms before
    // The same step of level at every 10 ms inside the loop: the largest,
    // and the share at least as large as the seam's (a seam whose step is
    // matched by the tune's own note onsets does not stand out).
    double largestLevelJumpDb = 0.0;
    double shareLevelJumpsAsLarge = 0.0;
};
// `samples` holds the loop from its first frame and goes on past `length`.
Seam MeasureSeam(std::span<const std::int16_t> samples, std::size_t length, int rate);

double Db(double amplitude);

}  // namespace qipan::soundcheck
