// A UI child placed in canvas units: its top-left corner at (x, y) of the
// parent, w × h in size, with an Image so it draws and takes pointer hits.
#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Image.h"

namespace qipan::test {

inline platform::Object* AddUiBox(platform::Object* parent, const std::string& name, float x,
                                  float y, float w, float h) {
    platform::Object* object = parent->CreateChild(name);
    auto* rect = object->AddComponent<platform::RectTransform>();
    rect->SetAnchors({0.0F, 0.0F}, {0.0F, 0.0F});
    rect->SetPivot({0.0F, 0.0F});
    rect->SetAnchoredPosition({x, y});
    rect->SetSizeDelta({w, h});
    object->AddComponent<platform::Image>();
    return object;
}

}  // namespace qipan::test
