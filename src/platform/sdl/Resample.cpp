/*
 * Steps through the input by |pitch| frames for each output frame and blends the two input frames
 * around that position, channel by channel.
 */
#include "platform/sdl/Resample.h"

#include <cmath>

namespace qipan::platform {

std::vector<std::int16_t> ResampleForPitch(std::span<const std::int16_t> samples, int channels,
                                           float pitch) {
    const float speed = std::fabs(pitch);
    if (channels < 1 || speed < 0.01F) {
        return {};
    }
    const auto channelCount = static_cast<std::size_t>(channels);
    const std::size_t frames = samples.size() / channelCount;
    if (frames == 0) {
        return {};
    }
    // 100 input frames become 50 at pitch 2 and 200 at pitch 0.5.
    const auto outFrames =
        static_cast<std::size_t>(std::floor(static_cast<double>(frames) / speed));
    std::vector<std::int16_t> out(outFrames * channelCount);
    for (std::size_t i = 0; i < outFrames; ++i) {
        double at = static_cast<double>(i) * speed;
        // Backwards starts at the last frame: 5 frames at pitch -2 read frames 4 and 2.
        if (pitch < 0.0F) {
            at = static_cast<double>(frames - 1) - at;
        }
        // Slow backward play can step past the start: with 4 frames at -0.5, the last position is
        // 3 - 3.5.
        if (at < 0.0) {
            at = 0.0;
        }
        const auto first = static_cast<std::size_t>(at);
        // The last frame has no successor and is blended with itself.
        const std::size_t second = first + 1 < frames ? first + 1 : first;
        const double t = at - static_cast<double>(first);
        for (std::size_t c = 0; c < channelCount; ++c) {
            const double a = samples[first * channelCount + c];
            const double b = samples[second * channelCount + c];
            out[i * channelCount + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * t));
        }
    }
    return out;
}

}  // namespace qipan::platform
