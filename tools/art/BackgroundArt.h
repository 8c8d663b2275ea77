// BackgroundArt: full-screen backgrounds at twice the 720 x 1280 canvas:
// the menus' and the game screen's for each game, and the tall level-path
// backgrounds (2048 units), painted as ink-wash hills under a soft sky.
#pragma once

#include "Catalog.h"

namespace qipan::art {

class BackgroundArt {
public:
    static void AddTo(Catalog& catalog);
};

}  // namespace qipan::art
