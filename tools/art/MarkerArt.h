// MarkerArt: the board's markers: last move (both games), the source of the
// last Chinese chess move, legal destinations, the chosen point, the
// forbidden point, the five-in-a-row ring, confirm and error discs, the
// pointer cross-hair, hint rings (plain and numbered) and the board's shadow.
#pragma once

#include "Catalog.h"

namespace qipan::art {

class MarkerArt {
public:
    static void AddTo(Catalog& catalog);
};

}  // namespace qipan::art
