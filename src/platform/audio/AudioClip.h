#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qipan::platform {

// What a WAV file's header says about its sound.
struct WavFormat {
    int channels = 0;
    int sampleRate = 0;  // frames per second
    int bitsPerSample = 0;
    std::uint32_t dataBytes = 0;
    double lengthSeconds = 0.0;
};

// Reads the RIFF/WAVE header (the "fmt " and "data" chunks). None, with the
// reason in `error` when given, for bytes that are not a usable WAV file.
std::optional<WavFormat> ParseWavFormat(std::span<const std::uint8_t> bytes,
                                        std::string* error = nullptr);

// A sound as the asset store hands it out: its name, the encoded file as
// loaded (the audio output decodes it) and its length.
struct AudioClip {
    std::string name;
    std::vector<std::uint8_t> bytes;
    double lengthSeconds = 0.0;
    int channels = 0;
    int sampleRate = 0;

    // A clip from the bytes of a WAV file; none (reason in `error`) when the
    // bytes are not a usable WAV file.
    static std::optional<AudioClip> FromWav(std::string name, std::vector<std::uint8_t> bytes,
                                            std::string* error = nullptr);
};

}  // namespace qipan::platform
