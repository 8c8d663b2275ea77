// Walks the scene's interface tree into a DrawList: its Image and Text
// components in draw order (input/DrawOrder.h); alpha includes the enclosing
// CanvasGroups.
// Rectangles are world rectangles: with the scene's screen size at the design
// size (720 x 1280) world units are canvas units.
#pragma once

#include "platform/core/Scene.h"
#include "platform/render/DrawList.h"

namespace qipan::platform {

// Appends the scene's drawables to `list` (the background is left alone).
void BuildDrawList(const Scene& scene, DrawList& list);

// `text` without rich-text tags such as <color=#ff0000>, </b>, <size=30>.
std::string StripRichText(const std::string& text);

}  // namespace qipan::platform
