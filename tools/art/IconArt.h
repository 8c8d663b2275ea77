// IconArt: round icon buttons (a raised disc with a white symbol):
// settings, sound on and off, share, close, rate, more, take-back, tip,
// restart, skip, rules, records, back, home, previous and next, lock.
#pragma once

#include "Catalog.h"

namespace qipan::art {

class IconArt {
public:
    static void AddTo(Catalog& catalog);
};

}  // namespace qipan::art
