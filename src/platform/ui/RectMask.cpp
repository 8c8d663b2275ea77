/*
 * Walks from an object up through its parents and narrows one world rectangle by each enabled mask
 * met on the way. ClipsOut tests points against that same rectangle, and with no mask it hides
 * nothing.
 */
#include "platform/ui/RectMask.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"

namespace qipan::platform {

Rect RectMask::MaskRect() const {
    const RectTransform* rect = GetObject().GetRectTransform();
    return rect != nullptr ? rect->WorldRect() : Rect{};
}

std::optional<Rect> RectMask::ClipRectOf(const Object& object) {
    std::optional<Rect> clip;
    for (const Object* o = &object; o != nullptr; o = o->Parent()) {
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            const auto* mask = dynamic_cast<const RectMask*>(o->ComponentAt(i));
            if (mask == nullptr || !mask->Enabled() || mask->IsRemoved()) {
                continue;
            }
            const Rect r = mask->MaskRect();
            if (!clip) {
                clip = r;
                continue;
            }
            const float x0 = std::max(clip->x, r.x);
            const float y0 = std::max(clip->y, r.y);
            const float x1 = std::min(clip->XMax(), r.XMax());
            const float y1 = std::min(clip->YMax(), r.YMax());
            // Masks from 0 to 10 and from 20 to 30 give x0 = 20 and x1 = 10; the width is held at
            // 0, so the result is an empty rectangle and not "no mask".
            clip = Rect{x0, y0, std::max(0.0F, x1 - x0), std::max(0.0F, y1 - y0)};
        }
    }
    return clip;
}

bool RectMask::ClipsOut(const Object& object, Vector2 point) {
    const std::optional<Rect> clip = ClipRectOf(object);
    return clip && !clip->Contains(point);
}

}  // namespace qipan::platform
