// Sprite: a named rectangle of a Texture. `rect` is in texture pixels with the
// origin at the top-left, as image files are laid out; `border` (left, bottom,
// right, top, pixels) marks the fixed edges of a sliced sprite.
// Sprites share their texture (std::shared_ptr); images share their sprite.
#pragma once

#include <memory>
#include <string>

#include "platform/graphics/Texture.h"

namespace qipan::platform {

struct SpriteBorder {
    float left = 0.0F;
    float bottom = 0.0F;
    float right = 0.0F;
    float top = 0.0F;
    bool operator==(const SpriteBorder&) const = default;
};

struct SpriteRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const SpriteRect&) const = default;
};

struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    SpriteRect rect;
    SpriteBorder border;
};

}  // namespace qipan::platform
