// RGBA colour, each channel 0..1.
#pragma once

namespace qipan::platform {

// A plain colour value that defaults to opaque white, which leaves another colour unchanged when
// the two are multiplied. The channels are stored as given, without clamping.
struct Color {
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;

    static constexpr Color White() { return {1.0F, 1.0F, 1.0F, 1.0F}; }
    static constexpr Color Black() { return {0.0F, 0.0F, 0.0F, 1.0F}; }
    static constexpr Color Clear() { return {0.0F, 0.0F, 0.0F, 0.0F}; }
    // From 8-bit channels.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // Dividing by 255 maps 255 to 1 and 51 to 0.2.
        return {static_cast<float>(r) / 255.0F, static_cast<float>(g) / 255.0F,
                static_cast<float>(b) / 255.0F, static_cast<float>(a) / 255.0F};
    }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace qipan::platform
