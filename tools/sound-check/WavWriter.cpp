/*
 * Writes a 44-byte header and then the samples, with numbers stored low byte first whatever the
 * machine's own byte order. The sizes follow from the sample count, so the file is written in one
 * forward pass.
 */
#include "WavWriter.h"

#include <fstream>

namespace qipan::soundcheck {

namespace {

void U32(std::ofstream& out, std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v & 0xFFU), static_cast<char>((v >> 8U) & 0xFFU),
                           static_cast<char>((v >> 16U) & 0xFFU),
                           static_cast<char>((v >> 24U) & 0xFFU)};
    out.write(bytes, 4);
}

void U16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xFFU), static_cast<char>((v >> 8U) & 0xFFU)};
    out.write(bytes, 2);
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, std::span<const std::int16_t> samples,
              int channels, int rate) {
    std::ofstream out(file, std::ios::binary);
    if (!out || channels <= 0 || rate <= 0) {
        return false;
    }
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts the bytes after this field: 36 of header plus the sample data, so 1000 samples give
    // 2036.
    U32(out, 36 + data);
    out.write("WAVEfmt ", 8);
    U32(out, 16);
    U16(out, 1);  // PCM
    U16(out, static_cast<std::uint16_t>(channels));
    U32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame: 192000 and 4 for stereo at 48000 Hz.
    U32(out, static_cast<std::uint32_t>(rate * channels * 2));
    U16(out, static_cast<std::uint16_t>(channels * 2));
    U16(out, 16);
    out.write("data", 4);
    U32(out, data);
    for (const std::int16_t s : samples) {
        U16(out, static_cast<std::uint16_t>(s));
    }
    return static_cast<bool>(out);
}

}  // namespace qipan::soundcheck
