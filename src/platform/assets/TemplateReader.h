// Reads a template: a JSON object tree that instantiates into Objects.
//
// Format (every key optional except "name"; unknown keys are errors):
//   {
//     "name": "GameUI",
//     "active": true,
//     "layer": 5,
//     "components": [
//       { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
//         "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0],
//         "scale": [1, 1, 1], "rotation": 0 },
//       { "type": "Image", "sprite": "Atlas/Common:btn_ok", "color": "#ffffffff",
//         "imageType": "Sliced", "enabled": true },
//       { "type": "Text", "text": "...", "font": "Font/Kai", "fontSize": 28,
//         "alignment": "MiddleCenter" }
//     ],
//     "children": [ { "name": "bg", ... } ]
//   }
// Component types come from the ComponentFactory; every component accepts
// "enabled". The result is a tree outside any scene (no hooks run).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/ComponentFactory.h"
#include "platform/core/Object.h"

namespace qipan::platform {

// The tree, or null with `error` set to the position and the fault:
// "line 3, column 14: ..." for JSON syntax, "at /children/0/name: ..." for content.
std::unique_ptr<Object> ReadTemplate(std::string_view text, const ComponentFactory& factory,
                                     TemplateContext& context, std::string& error);

}  // namespace qipan::platform
