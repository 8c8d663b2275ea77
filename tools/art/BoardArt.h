// BoardArt: the two board pictures, "tu_qipan" (Gomoku, 15 x 15 lines, star
// points) and "xq_tu_qipan" (Chinese chess, 9 x 10 lines, river, palaces,
// position marks), on warm wood, with the lines where the board geometry
// puts the points (BoardGeometry.h).
#pragma once

#include "Catalog.h"

namespace qipan::art {

class BoardArt {
public:
    static void AddTo(Catalog& catalog);
};

}  // namespace qipan::art
