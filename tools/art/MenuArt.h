// MenuArt: the pictures of the start screen and the game menus: the header
// vignettes (a corner of each board with a few stones or pieces on it), the
// cream option face of unselected choices, the bordered input box and its
// focused form, the recessed track of the rule switch and the menu card.
#pragma once

#include "Catalog.h"

namespace qipan::art {

class MenuArt {
public:
    static void AddTo(Catalog& catalog);
};

}  // namespace qipan::art
