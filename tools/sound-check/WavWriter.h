// Writes 16-bit PCM samples, interleaved by channel, as a WAV file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace qipan::soundcheck {

bool WriteWav(const std::filesystem::path& file, std::span<const std::int16_t> samples,
              int channels, int rate);

}  // namespace qipan::soundcheck
