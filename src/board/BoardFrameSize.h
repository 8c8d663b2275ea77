// BoardFrameSize: sets the size of a board frame object's rectangle (none:
// nothing happens).
#pragma once

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Vector2.h"

namespace qipan::BoardFrameSize {

inline void Set(platform::Object* object, platform::Vector2 size) {
    if (object == nullptr) {
        return;
    }
    if (platform::RectTransform* rect = object->GetRectTransform()) {
        rect->SetSize(size);
    }
}

}  // namespace qipan::BoardFrameSize
