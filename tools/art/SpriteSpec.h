// SpriteSpec: one picture the generator draws: its name, pixel size, the
// nine-slice border, where it is written and the code that paints it.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace qipan::art {

struct SliceBorder {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    bool Any() const { return left != 0 || bottom != 0 || right != 0 || top != 0; }
};

struct SpriteSpec {
    std::string name;
    int width = 0;
    int height = 0;
    SliceBorder border;
    // Sprite sets ("Common", "Gomoku", "Level", "cnChess") that list it.
    std::vector<std::string> sets;
    bool image = true;     // also written as Image/<name>.png
    bool texture = false;  // also written as Texture/<name>.png
    // Paints on a transparent surface of width x height pixels.
    std::function<void(cairo_t*, double width, double height)> paint;
};

}  // namespace qipan::art
