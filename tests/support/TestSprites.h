// Sprites drawn in code for renderer tests and benchmarks: anti-aliased
// rounded rectangles (nine-slice ready), discs, rings and checks, white or
// in a colour, encoded as PNG textures like the asset store's.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "platform/graphics/Sprite.h"
#include "platform/sdl/PngImage.h"

namespace qipan::test {

// A w x h sprite whose pixel (x, y) has the colour `paint` gives.
inline std::shared_ptr<platform::Sprite> PaintedSprite(
    int w, int h, const std::function<platform::Rgba(float x, float y)>& paint) {
    platform::PngImage image;
    image.width = w;
    image.height = h;
    image.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            image.pixels[static_cast<std::size_t>(y * w + x)] =
                paint(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F);
        }
    }
    auto texture = std::make_shared<platform::Texture>();
    texture->bytes = platform::EncodePng(image);
    texture->width = w;
    texture->height = h;
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, w, h};
    return sprite;
}

inline std::uint8_t Coverage(float inside) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(inside, 0.0F, 1.0F) * 255.0F));
}

// A white rounded rectangle `size` pixels square with corner `radius`,
// sliced so the corners keep their shape.
inline std::shared_ptr<platform::Sprite> RoundedRectSprite(int size, float radius) {
    auto sprite = PaintedSprite(size, size, [=](float x, float y) {
        const float s = static_cast<float>(size);
        const float cx = std::clamp(x, radius, s - radius);
        const float cy = std::clamp(y, radius, s - radius);
        const float d = std::hypot(x - cx, y - cy);
        return platform::Rgba{255, 255, 255, Coverage(radius - d + 0.5F)};
    });
    const float border = std::ceil(radius) + 2.0F;
    sprite->border = {border, border, border, border};
    return sprite;
}

// A white disc filling a `size` pixels square.
inline std::shared_ptr<platform::Sprite> DiscSprite(int size) {
    return PaintedSprite(size, size, [=](float x, float y) {
        const float r = static_cast<float>(size) * 0.5F;
        return platform::Rgba{255, 255, 255, Coverage(r - std::hypot(x - r, y - r) + 0.5F)};
    });
}

// A white ring of `thickness` pixels in a `size` pixels square.
inline std::shared_ptr<platform::Sprite> RingSprite(int size, float thickness) {
    return PaintedSprite(size, size, [=](float x, float y) {
        const float r = static_cast<float>(size) * 0.5F;
        const float d = std::hypot(x - r, y - r);
        const float outer = r - d + 0.5F;
        const float inner = d - (r - thickness) + 0.5F;
        return platform::Rgba{255, 255, 255, Coverage(std::min(outer, inner))};
    });
}

// Two-tone checks of `cell` pixels, `cells` by `cells`.
inline std::shared_ptr<platform::Sprite> CheckSprite(int cell, int cells, platform::Rgba a,
                                                     platform::Rgba b) {
    return PaintedSprite(cell * cells, cell * cells, [=](float x, float y) {
        const int cx = static_cast<int>(x) / cell;
        const int cy = static_cast<int>(y) / cell;
        return (cx + cy) % 2 == 0 ? a : b;
    });
}

}  // namespace qipan::test
