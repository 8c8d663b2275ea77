// The order in which the interface draws: root canvases (and nested
// canvases that override sorting) by sorting layer, then sorting order, then
// scene order; inside a canvas depth-first in sibling order, each object's
// graphics in component order. Only active objects and enabled graphics
// count. Drawing walks it forwards; the pointer hit test walks it backwards
// (the topmost graphic first).
#pragma once

#include <vector>

#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"

namespace qipan::platform {

std::vector<const Graphic*> GraphicsInDrawOrder(const Scene& scene);

}  // namespace qipan::platform
