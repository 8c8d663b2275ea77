// Reads the pixel size from a PNG file's header (signature and IHDR chunk);
// the pixels themselves are decoded by the SDL back end.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace qipan::platform {

struct PngSize {
    int width = 0;
    int height = 0;
};

// None when the bytes do not start like a PNG file with a sane size.
std::optional<PngSize> ReadPngSize(std::span<const std::uint8_t> bytes);

}  // namespace qipan::platform
