// ResultArt: the outcome pictures of the result screen (win, lose, draw,
// red / black / white wins, and the two perpetual-chase losses), each with
// a Chinese form (name + "_CN").
#pragma once

#include "Catalog.h"

namespace qipan::art {

class ResultArt {
public:
    static void AddTo(Catalog& catalog);
};

}  // namespace qipan::art
