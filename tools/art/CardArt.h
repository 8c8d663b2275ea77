// CardArt: the rounded cards of the game and result screens in the "Common"
// set, all nine-slice: the dark toast of hints and banners (tu_tishikuang),
// the light card of a player (tu_wanjia_ka) and the glowing frame that marks
// the side to move (tu_wanjia_xuanzhong).
#pragma once

#include "Catalog.h"

namespace qipan::art {

class CardArt {
public:
    static void AddTo(Catalog& catalog);
};

}  // namespace qipan::art
