// SpriteSet: sprites cut from one or more PNG textures, listed by a manifest.
// Manifest ("Atlas/Common" -> Atlas/Common.json):
//   { "sprites": [ { "name": "btn_ok", "file": "Common.png",
//                    "rect": [x, y, w, h], "border": [l, b, r, t] }, ... ] }
// "file" is relative to the manifest's folder; "rect" (texture pixels, origin
// top-left) defaults to the whole texture, "border" to none. Names are unique.
// The set owns its sprites through shared pointers handed to images.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Sprite.h"

namespace qipan::platform {

class SpriteSet {
public:
    SpriteSet(std::string path, std::vector<std::shared_ptr<const Sprite>> sprites)
        : path_(std::move(path)), sprites_(std::move(sprites)) {}

    const std::string& Path() const { return path_; }
    // The sprite with this name, or null.
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const {
        for (const auto& s : sprites_) {
            if (s->name == name) {
                return s;
            }
        }
        return nullptr;
    }
    const std::vector<std::shared_ptr<const Sprite>>& Sprites() const { return sprites_; }

private:
    std::string path_;
    std::vector<std::shared_ptr<const Sprite>> sprites_;
};

}  // namespace qipan::platform
