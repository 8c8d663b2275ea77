/*
 * Walks the chunks of a RIFF/WAVE file to find the sound's format and length, and wraps the bytes
 * in an AudioClip when that succeeds. The fmt chunk must come before the data chunk, since the
 * length in seconds needs its sample rate and block size. Parsing ends at the first data chunk;
 * the samples are not decoded.
 */
#include "platform/audio/AudioClip.h"

#include <string_view>

namespace qipan::platform {

namespace {

// RIFF numbers are little-endian: 44 AC 00 00 gives 44100. Like ReadU16 and TagIs it does no
// bounds check, so callers test the size first.
std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8U) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16U) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24U);
}

std::uint16_t ReadU16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8U));
}

bool TagIs(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (b[at + i] != static_cast<std::uint8_t>(tag[i])) {
            return false;
        }
    }
    return true;
}

std::optional<WavFormat> Fail(std::string* error, const char* why) {
    if (error != nullptr) {
        *error = why;
    }
    return std::nullopt;
}

}  // namespace

std::optional<WavFormat> ParseWavFormat(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) {
        return Fail(error, "not a RIFF/WAVE file");
    }
    WavFormat format;
    bool haveFormat = false;
    int blockAlign = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (TagIs(bytes, at, "fmt ")) {
            // Only the first 16 bytes of the chunk are used; a larger chunk passes and its extra
            // bytes are skipped.
            if (size < 16 || body + 16 > bytes.size()) {
                return Fail(error, "truncated fmt chunk");
            }
            format.channels = ReadU16(bytes, body + 2);
            format.sampleRate = static_cast<int>(ReadU32(bytes, body + 4));
            blockAlign = ReadU16(bytes, body + 12);
            format.bitsPerSample = ReadU16(bytes, body + 14);
            haveFormat = true;
        } else if (TagIs(bytes, at, "data")) {
            if (!haveFormat) {
                return Fail(error, "data chunk before fmt chunk");
            }
            if (format.channels <= 0 || format.sampleRate <= 0 || blockAlign <= 0) {
                return Fail(error, "invalid sound format");
            }
            // A data chunk cut short (a file still being written) counts what is there.
            const std::size_t available = bytes.size() - body;
            format.dataBytes = static_cast<std::uint32_t>(size <= available ? size : available);
            // Whole frames only: a trailing partial frame holds no sound.
            const std::uint32_t wholeFrames =
                format.dataBytes / static_cast<std::uint32_t>(blockAlign);
            const auto frames = static_cast<double>(wholeFrames);
            // With 4 bytes per frame, 176402 data bytes give 44100 whole frames and the last 2
            // bytes are dropped; at 44100 frames per second that is 1.0 second.
            format.lengthSeconds = frames / format.sampleRate;
            return format;
        }
        // Chunks are padded to an even size.
        const std::size_t next = body + size + (size & 1U);
        if (next <= at) {
            break;
        }
        at = next;
    }
    return Fail(error, haveFormat ? "no data chunk" : "no fmt chunk");
}

std::optional<AudioClip> AudioClip::FromWav(std::string name, std::vector<std::uint8_t> bytes,
                                            std::string* error) {
    // The bytes are parsed before they are moved into the clip; on failure the parser has already
    // filled error.
    const auto format = ParseWavFormat(bytes, error);
    if (!format) {
        return std::nullopt;
    }
    AudioClip clip;
    clip.name = std::move(name);
    clip.bytes = std::move(bytes);
    clip.lengthSeconds = format->lengthSeconds;
    clip.channels = format->channels;
    clip.sampleRate = format->sampleRate;
    return clip;
}

}  // namespace qipan::platform
