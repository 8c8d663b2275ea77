// Frame animation clips under "Animator/": a JSON file
//   { "frameRate": 12, "loop": true,
//     "frames": ["Atlas/Common:star_0", "Atlas/Common:star_1", "Image/star_2"] }
// whose frames are sprites as templates name them (a PNG path, or a sprite
// set and a sprite name). The clip is null, with an error logged that names
// the file and the fault, when the file is missing or malformed or names a
// sprite that does not exist.
#pragma once

#include <memory>
#include <string_view>

#include "platform/graphics/SpriteClip.h"

namespace qipan::platform {

class AssetStore;

std::shared_ptr<const SpriteClip> LoadSpriteClip(AssetStore& store, std::string_view path);

}  // namespace qipan::platform
