// BoardKinds: the component types of the board's templates, for an asset
// store's template reader: "HitArea2D" (a cell's hit area: "size",
// "offset", "layer"), "MapBGItem" (a cell background; optional part paths
// "bg", "choose", "lastPoint", "legalPoint", "shadow"), "BlockTile" (a
// piece view, no fields) and "SureButton" (the confirm control).
#pragma once

#include "platform/assets/ComponentFactory.h"

namespace qipan {

class BoardKinds {
public:
    static void Register(platform::ComponentFactory& factory);
};

}  // namespace qipan
