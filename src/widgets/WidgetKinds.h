// WidgetKinds: the component types of the recycled list and the pager that
// screen templates may name:
//   "UIDynamic"  arrangement ("Horizontal" | "Vertical"), maxPerLine,
//                cellWidth, cellHeight, widthSpace, hegithSpace, viewCount,
//                and the paths scrollRect (nearest scroll view above when
//                absent), content (the object itself when absent) and
//                itemPrefab, each from the list's own object;
//   "PageView_Horizontal"  smooting, sensitivity, content (path).
#pragma once

#include "platform/assets/ComponentFactory.h"

namespace qipan {

class WidgetKinds {
public:
    static void Register(platform::ComponentFactory& factory);
};

}  // namespace qipan
