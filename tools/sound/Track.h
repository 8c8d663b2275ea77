// Track: a mono sound being built, as floating-point samples at one rate.
// Voices are mixed in at a time offset; the finished track is normalised
// and encoded as 16-bit PCM WAV.
#pragma once

#include <cstdint>
#include <vector>

namespace qipan::sound {

class Track {
public:
    static constexpr int kRate = 44100;

    explicit Track(double seconds);

    std::size_t Size() const { return samples_.size(); }
    double Seconds() const { return static_cast<double>(samples_.size()) / kRate; }
    float& operator[](std::size_t i) { return samples_[i]; }
    float operator[](std::size_t i) const { return samples_[i]; }
    std::vector<float>& Samples() { return samples_; }
    const std::vector<float>& Samples() const { return samples_; }

    // Adds `voice` starting at `at` seconds, scaled by `gain`; samples past
    // the end wrap to the start when `wrap` (for seamless loops) or are dropped.
    void Mix(const std::vector<float>& voice, double at, double gain, bool wrap = false);
    // Scales so that the loudest sample is `peak` (0..1).
    void Normalise(double peak);
    // Short fades at both ends so that a one-shot starts and stops clean.
    void FadeEdges(double inSeconds, double outSeconds);

    // The RIFF/WAVE file of the track (16-bit PCM, mono).
    std::vector<std::uint8_t> EncodeWav() const;

private:
    std::vector<float> samples_;
};

}  // namespace qipan::sound
