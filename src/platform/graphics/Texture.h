// Texture: an image file as loaded by the asset store: the encoded PNG bytes
// and the pixel size read from its header. The SDL back end decodes the
// pixels (and may keep them in `backendCache`); headless code needs only sizes.
// Shared by the store and every Sprite cut from it (std::shared_ptr).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qipan::platform {

struct Texture {
    std::string path;  // asset path it was loaded from
    std::vector<std::uint8_t> bytes;
    int width = 0;
    int height = 0;
    // Decoded form owned by a back end (e.g. an SDL texture); opaque here.
    mutable std::shared_ptr<void> backendCache;
};

}  // namespace qipan::platform
