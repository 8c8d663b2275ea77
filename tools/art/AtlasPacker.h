// AtlasPacker: packs the pictures of one sprite set onto texture pages by
// shelves (tallest first), each picture padded by repeating its edge pixels
// so that filtering at the edges never picks up a neighbour.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SpriteSpec.h"
#include "Surface.h"

namespace qipan::art {

struct PackedSprite {
    std::string name;
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    SliceBorder border;
};

struct PackInput {
    std::string name;
    const Surface* pixels = nullptr;
    SliceBorder border;
};

class AtlasPacker {
public:
    static constexpr int kPageWidth = 2048;
    static constexpr int kMaxPageHeight = 2048;
    static constexpr int kPadding = 2;

    // Lays out and composes the pages; the order of `inputs` does not matter.
    void Pack(std::vector<PackInput> inputs);

    const std::vector<std::unique_ptr<Surface>>& Pages() const { return pages_; }
    const std::vector<PackedSprite>& Sprites() const { return sprites_; }

private:
    std::vector<std::unique_ptr<Surface>> pages_;
    std::vector<PackedSprite> sprites_;
};

}  // namespace qipan::art
