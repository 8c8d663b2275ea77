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
    static constexpr double kRadius = 72.0;
    // Sprite name of a piece: "xq_qizi_" + the piece code's name
    // ("xq_qizi_R_Shuai" ... "xq_qizi_B_Bing").
    static std::string SpriteName(const std::string& code);
    static void AddTo(Catalog& catalog);
    // A piece of radius r at (cx, cy) with the face `glyph`.
    static void PaintPiece(cairo_t* cr, double cx, double cy, double r, const std::string& glyph,
                           bool red, std::uint64_t seed);
};

}  // namespace qipan::art
