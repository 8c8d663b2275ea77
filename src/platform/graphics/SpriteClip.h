// SpriteClip: a frame-by-frame animation: sprites in play order, the frame
// rate and whether it loops. The asset store reads clips from "Animator/"
// JSON files; a SpriteAnimator plays one on an Image.
// Shared (std::shared_ptr<const SpriteClip>); the clip shares its sprites.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Sprite.h"

namespace qipan::platform {

struct SpriteClip {
    std::string name;
    std::vector<std::shared_ptr<const Sprite>> frames;
    float frameRate = 12.0F;
    bool loop = true;
};

}  // namespace qipan::platform
