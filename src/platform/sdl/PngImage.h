// Decoded RGBA pixels of a PNG, for checking rendered frames.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace qipan::platform {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    bool operator==(const Rgba&) const = default;
};

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;  // row by row from the top

    Rgba At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// None when the bytes or the file are not a PNG SDL_image can read.
std::optional<PngImage> DecodePng(const std::vector<std::uint8_t>& bytes);
std::optional<PngImage> ReadPngFile(const std::filesystem::path& file);

// Encodes RGBA pixels as PNG bytes (for tests that need a sprite).
std::vector<std::uint8_t> EncodePng(const PngImage& image);

}  // namespace qipan::platform
