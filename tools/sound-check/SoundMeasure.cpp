/*
 * Turns 16-bit samples into decibel figures, where an amplitude of 32768 is 0 dB and silence is
 * set to -200 dB. The measurements keep no state between calls. Onset and seam treat neighbouring
 * entries as neighbouring moments, so interleaved sound has to go through the channel split first.
 */
#include "SoundMeasure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qipan::soundcheck {

namespace {

constexpr double kFullScale = 32768.0;

double Rms(std::span<const std::int16_t> samples) {
    if (samples.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (const std::int16_t s : samples) {
        sum += static_cast<double>(s) * s;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

}  // namespace

// Half of full scale, 16384, gives about -6 dB. Zero has no finite logarithm, so it takes the
// floor value.
double Db(double amplitude) {
    return amplitude > 0.0 ? 20.0 * std::log10(amplitude / kFullScale) : -200.0;
}

std::vector<std::int16_t> Channel(std::span<const std::int16_t> interleaved, int channels,
                                  int channel) {
    std::vector<std::int16_t> out;
    if (channels <= 0) {
        return out;
    }
    const auto step = static_cast<std::size_t>(channels);
    out.reserve(interleaved.size() / step);
    // Channel 1 of 2 takes entries 1, 3, 5 and so on.
    for (std::size_t i = static_cast<std::size_t>(channel); i < interleaved.size(); i += step) {
        out.push_back(interleaved[i]);
    }
    return out;
}

Level Measure(std::span<const std::int16_t> samples) {
    Level level;
    int peak = 0;
    for (const std::int16_t s : samples) {
        // Widened to int first, since the magnitude of -32768 does not fit in 16 bits.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        if (s >= 32767 || s <= -32767) {
            ++level.clipped;
        }
    }
    level.peakDb = Db(peak);
    level.rmsDb = Db(Rms(samples));
    return level;
}

std::int64_t OnsetFrames(std::span<const std::int16_t> samples, std::size_t from) {
    // -50 dB comes to an amplitude of about 103.6, so 104 or -104 is the smallest sample that
    // counts.
    const double threshold = kFullScale * std::pow(10.0, kOnsetDb / 20.0);
    for (std::size_t i = from; i < samples.size(); ++i) {
        if (std::abs(static_cast<double>(samples[i])) >= threshold) {
            return static_cast<std::int64_t>(i - from);
        }
    }
    return -1;
}

Seam MeasureSeam(std::span<const std::int16_t> samples, std::size_t length, int rate) {
    Seam seam;
    // The seam's step reads samples[length], so the recording must reach at least one sample past
    // the loop.
    if (length < 2 || samples.size() <= length) {
        return seam;
    }
    const auto step = [&](std::size_t i) {
        return std::abs(static_cast<double>(samples[i]) - static_cast<double>(samples[i - 1]));
    };
    const double atSeam = step(length);
    double largest = 0.0;
    std::size_t asLarge = 0;
    for (std::size_t i = 1; i < length; ++i) {
        const double s = step(i);
        largest = std::max(largest, s);
        if (s >= atSeam) {
            ++asLarge;
        }
    }
    seam.stepDb = Db(atSeam);
    seam.largestDb = Db(largest);
    seam.shareAsLarge = static_cast<double>(asLarge) / static_cast<double>(length - 1);
    // A fiftieth of a second: 960 samples at 48000 Hz, with the scan below advancing by 480.
    const auto window = static_cast<std::size_t>(rate / 50);
    const auto jumpAt = [&](std::size_t at) {
        return Db(Rms(samples.subspan(at, window))) - Db(Rms(samples.subspan(at - window, window)));
    };
    if (length > 2 * window && samples.size() >= length + window) {
        seam.levelJumpDb = jumpAt(length);
        std::size_t inside = 0;
        std::size_t asLargeJumps = 0;
        for (std::size_t at = window; at + window <= length; at += window / 2) {
            const double jump = jumpAt(at);
            // The maximum starts from 0, so only rises in level register here.
            seam.largestLevelJumpDb = std::max(seam.largestLevelJumpDb, jump);
            ++inside;
            if (jump >= seam.levelJumpDb) {
                ++asLargeJumps;
            }
        }
        seam.shareLevelJumpsAsLarge =
            inside > 0 ? static_cast<double>(asLargeJumps) / static_cast<double>(inside) : 0.0;
    }
    return seam;
}

}  // namespace qipan::soundcheck
