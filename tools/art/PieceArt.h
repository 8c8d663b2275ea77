// PieceArt: the fourteen Chinese chess pieces as carved wooden discs (a
// rim, an engraved ring and the engraved kai-script name, red or black),
// and the two shadows (resting and lifted).
#pragma once

#include <string>

#include "Catalog.h"

namespace qipan::art {

class PieceArt {
public:
    static constexpr int kSize = 160;
    static constexpr double kRadius = 74.0;
    static void AddTo(Catalog& catalog);
    // A piece of radius r at (cx, cy) with the face `glyph`.
    static void PaintPiece(cairo_t* cr, double cx, double cy, double r, const std::string& glyph,
                           bool red, std::uint64_t seed);
};

}  // namespace qipan::art
