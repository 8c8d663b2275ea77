// SpriteAtlas: a named set of sprites cut from one or more textures.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Sprite.h"

namespace qipan {

struct SpriteAtlas {
    std::string name;
    std::vector<std::shared_ptr<const platform::Sprite>> sprites;

    // The sprite of that name, or null.
    std::shared_ptr<const platform::Sprite> GetSprite(std::string_view spriteName) const {
        for (const auto& sprite : sprites) {
            if (sprite != nullptr && sprite->name == spriteName) {
                return sprite;
            }
        }
        return nullptr;
    }
};

}  // namespace qipan
