/*
 * Holds the buffer that voices are added to, sets its level and turns it into WAV bytes. The
 * length is fixed at construction. Mix adds without limiting, so sums may pass 1 until Normalise
 * scales them, which is why Normalise belongs after the last Mix.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>

namespace qipan::sound {

namespace {

// Low byte first, as WAV requires: 44100, or 0xAC44, becomes 44 AC 00 00.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFFU));
    }
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFFU));
    out.push_back(static_cast<std::uint8_t>((v >> 8U) & 0xFFU));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

}  // namespace

// At least one sample, so the modulo in Mix never divides by zero.
Track::Track(double seconds)
    : samples_(static_cast<std::size_t>(std::max(1.0, std::round(seconds * kRate))), 0.0F) {}

void Track::Mix(const std::vector<float>& voice, double at, double gain, bool wrap) {
    const auto start = static_cast<std::size_t>(std::max(0.0, std::round(at * kRate)));
    for (std::size_t i = 0; i < voice.size(); ++i) {
        std::size_t j = start + i;
        if (j >= samples_.size()) {
            if (!wrap) {
                break;
            }
            j %= samples_.size();
        }
        samples_[j] += static_cast<float>(voice[i] * gain);
    }
}

void Track::Normalise(double peak) {
    float loudest = 0.0F;
    for (float s : samples_) {
        loudest = std::max(loudest, std::fabs(s));
    }
    // A silent track has no peak to scale from; dividing by it would turn the samples into NaN.
    if (loudest <= 0.0F) {
        return;
    }
    const auto f = static_cast<float>(peak / loudest);
    for (float& s : samples_) {
        s *= f;
    }
}

void Track::FadeEdges(double inSeconds, double outSeconds) {
    // Both fades are capped at the track's length. Their factor is 0 at i = 0, so the outermost
    // samples become silent.
    const auto in = std::min(samples_.size(), static_cast<std::size_t>(inSeconds * kRate));
    const auto out = std::min(samples_.size(), static_cast<std::size_t>(outSeconds * kRate));
    for (std::size_t i = 0; i < in; ++i) {
        samples_[i] *= static_cast<float>(i) / static_cast<float>(in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
}

std::vector<std::uint8_t> Track::EncodeWav() const {
    const auto dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    // 36 counts the bytes between this field and the samples: 4 for WAVE, 24 for the format chunk,
    // 8 for the head of the data chunk.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, kRate);
    PutU32(out, kRate * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : samples_) {
        // Clamping first keeps the product inside 16 bits: 0.5 becomes 16384 and -1 becomes
        // -32767.
        const long v = std::lround(std::clamp(s, -1.0F, 1.0F) * 32767.0F);
        PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out;
}

}  // namespace qipan::sound
