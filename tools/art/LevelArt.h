// LevelArt: the level path: level nodes (open, locked, boss) of both games
// ("tu_xiaoguan_", "xq_tu_xiaoguan_" and their "_hui" and "_boss" forms),
// chapter cards, stars, the lock, the current-level pin, the dashed line and
// the computer-strength badges.
#pragma once

#include "Catalog.h"

namespace qipan::art {

class LevelArt {
public:
    static void AddTo(Catalog& catalog);
};

}  // namespace qipan::art
