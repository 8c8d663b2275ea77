/*
 * Checks the PNG signature and the IHDR tag, then reads the two big-endian sizes that follow,
 * giving none unless both lie in 1 to 32768.
 */
#include "platform/assets/PngInfo.h"

#include <array>

namespace qipan::platform {

namespace {

// Reads four bytes, highest first: 00 00 01 00 gives 256. The caller makes sure that at + 3 is
// inside b.
std::uint32_t ReadBigEndian32(std::span<const std::uint8_t> b, std::size_t at) {
    return (static_cast<std::uint32_t>(b[at]) << 24U) |
           (static_cast<std::uint32_t>(b[at + 1]) << 16U) |
           (static_cast<std::uint32_t>(b[at + 2]) << 8U) | static_cast<std::uint32_t>(b[at + 3]);
}

}  // namespace

std::optional<PngSize> ReadPngSize(std::span<const std::uint8_t> bytes) {
    static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                               '\r', '\n', 0x1A, '\n'};
    // signature (8) + IHDR length (4) + "IHDR" (4) + width (4) + height (4)
    if (bytes.size() < 24) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kSignature.size(); ++i) {
        if (bytes[i] != kSignature[i]) {
            return std::nullopt;
        }
    }
    if (bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R') {
        return std::nullopt;
    }
    const std::uint32_t width = ReadBigEndian32(bytes, 16);
    const std::uint32_t height = ReadBigEndian32(bytes, 20);
    // The upper bound also keeps the casts to int below from overflowing, as the raw values can
    // reach 2^32 - 1.
    constexpr std::uint32_t kMaxSide = 1U << 15U;
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        return std::nullopt;
    }
    return PngSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace qipan::platform
