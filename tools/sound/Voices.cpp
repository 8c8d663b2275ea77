/*
 * Synthesises the single sounds that tracks are mixed from: a plucked string, a bell, a wooden
 * knock and a sustained chord. Each returns a fresh buffer at Track's rate and keeps no state, and
 * the noise in Pluck and Knock comes from a generator seeded by the caller, so equal arguments
 * give equal samples. Levels are not normalised here: partials can add up past 1, and scaling is
 * left to the track.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Rng.h"
#include "Track.h"

namespace qipan::sound {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

std::size_t Count(double seconds) {
    return static_cast<std::size_t>(std::max(1.0, std::round(seconds * Track::kRate)));
}

}  // namespace

// Note 69 is 440 Hz and 12 steps double the frequency, so 81 gives 880 and 57 gives 220.
double Voices::Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

std::vector<float> Voices::Pluck(double freq, double seconds, double brightness,
                                 std::uint64_t seed) {
    std::vector<float> out(Count(seconds));
    // The string is a ring buffer about one period long, recirculated through a filter. At 440 Hz
    // the period is 100.23 samples, so `n` is 100, `frac` 0.23 and the ring has 101 slots.
    const double period = Track::kRate / freq;
    const auto n = static_cast<std::size_t>(std::max(2.0, std::floor(period)));
    const double frac = period - static_cast<double>(n);
    std::vector<double> line(n + 1);
    Rng rng(seed);
    // A softened noise burst as the initial shape of the string.
    double smooth = 0.0;
    for (double& v : line) {
        smooth += (rng.Signed() - smooth) * (0.25 + 0.7 * brightness);
        v = smooth;
    }
    // Twice this value is the gain of the averaged pair: 0.993 at brightness 0, 0.999 at 1. It
    // must stay below 1 for the string to die away, and brighter strings ring longer.
    const double damping = 0.4965 + 0.003 * brightness;
    std::size_t pos = 0;
    double prev = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t next = (pos + 1) % line.size();
        const double cur = line[pos];
        // Averaging filter with a fractional-delay blend keeps the pitch true.
        const double v = damping * (cur + line[next]) * (1.0 - frac * 0.5) + frac * 0.5 * prev;
        prev = cur;
        line[pos] = v;
        pos = next;
        out[i] = static_cast<float>(cur);
    }
    // Soften the attack and let the tail die out.
    const std::size_t attack = Count(0.004);
    for (std::size_t i = 0; i < std::min(attack, out.size()); ++i) {
        out[i] *= static_cast<float>(i) / static_cast<float>(attack);
    }
    const std::size_t tail = std::min(out.size(), Count(0.08));
    for (std::size_t i = 0; i < tail; ++i) {
        out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(tail);
    }
    return out;
}

std::vector<float> Voices::Bell(double freq, double seconds, double decay,
                                const std::vector<std::pair<double, double>>& partials) {
    std::vector<float> out(Count(seconds));
    const double attack = 0.006;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Track::kRate;
        double v = 0.0;
        // With `decay` at 0.2, a partial at ratio 2 falls to 1/e in 0.1 s.
        for (const auto& [ratio, gain] : partials) {
            // Higher partials fade faster, as in a struck bar.
            v += gain * std::sin(kTwoPi * freq * ratio * t) * std::exp(-t * ratio / decay);
        }
        const double env = std::min(1.0, t / attack);
        out[i] = static_cast<float>(v * env);
    }
    return out;
}

std::vector<float> Voices::Knock(double freq, double seconds, double click, std::uint64_t seed) {
    std::vector<float> out(Count(seconds));
    // Modes of a small block: frequency ratio, gain, decay time.
    struct Mode {
        double ratio, gain, decay;
    };
    const Mode modes[] = {
        {1.0, 1.0, 0.030}, {2.27, 0.45, 0.018}, {3.9, 0.22, 0.010}, {5.6, 0.10, 0.006}};
    Rng rng(seed);
    double lp = 0.0;
    double hp = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Track::kRate;
        double v = 0.0;
        for (const Mode& m : modes) {
            v += m.gain * std::sin(kTwoPi * freq * m.ratio * t) * std::exp(-t / m.decay);
        }
        // Band-limited click: noise through a one-pole low-pass minus a slower one.
        const double noise = rng.Signed() * std::exp(-t / 0.0025);
        lp += (noise - lp) * 0.55;
        hp += (lp - hp) * 0.08;
        // A `click` of 0 mutes the noise and leaves the modes alone.
        v += click * (lp - hp) * 2.0;
        const double env = std::min(1.0, t / 0.0006);
        out[i] = static_cast<float>(v * env);
    }
    return out;
}

std::vector<float> Voices::Pad(const std::vector<double>& freqs, double seconds, double attack,
                               double release) {
    std::vector<float> out(Count(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Track::kRate;
        double v = 0.0;
        // The detuned copy of a 440 Hz sine runs at 441.32 Hz, so the pair swells about 1.3 times
        // a second.
        for (double f : freqs) {
            // Two slightly detuned sines and a quiet octave give a soft chorus.
            v += std::sin(kTwoPi * f * t) + 0.7 * std::sin(kTwoPi * f * 1.003 * t + 1.0) +
                 0.18 * std::sin(kTwoPi * f * 2.0 * t + 0.5);
        }
        const double in = std::min(1.0, t / attack);
        const double out_ = std::min(1.0, (seconds - t) / release);
        // Squared below, the sine gives a smooth S-shaped fade: halfway through the attack `in` is
        // 0.5, the sine 0.707 and the gain 0.5. Where attack and release overlap, the lower one
        // wins.
        const double env = std::sin(0.5 * std::numbers::pi * std::max(0.0, std::min(in, out_)));
        // Dividing by the number of notes keeps large chords near the level of small ones; the
        // minimum of 1 turns an empty list into silence instead of 0/0.
        out[i] = static_cast<float>(v * env * env /
                                    static_cast<double>(std::max<std::size_t>(1, freqs.size())));
    }
    return out;
}

}  // namespace qipan::sound
