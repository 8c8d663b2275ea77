// Changes the playback speed of interleaved 16-bit samples by linear
// interpolation (pitch 2 = twice as fast and an octave up; a negative pitch
// plays backwards). SDL_mixer has no pitch control, so the mixer output
// resamples a clip for each pitch it is played at.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qipan::platform {

// Empty for `channels` < 1 or |pitch| below 0.01.
std::vector<std::int16_t> ResampleForPitch(std::span<const std::int16_t> samples, int channels,
                                           float pitch);

}  // namespace qipan::platform
