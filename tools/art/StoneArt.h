// StoneArt: the Gomoku stones, black slate and white shell, shaded as
// domes under a lamp (soft highlight, darker rim, a contact shadow).
#pragma once

#include "Catalog.h"

namespace qipan::art {

class StoneArt {
public:
    // Stone pictures are kSize pixels square; the stone's radius is kRadius.
    static constexpr int kSize = 104;
    static constexpr double kRadius = 49.0;
    static void AddTo(Catalog& catalog);
    // Paints a stone of radius r centred on (cx, cy) (also used by icons).
    static void PaintStone(cairo_t* cr, double cx, double cy, double r, bool black);
};

}  // namespace qipan::art
