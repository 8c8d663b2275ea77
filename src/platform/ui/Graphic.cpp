/*
 * Combines a graphic's own colour with its tint and with the canvas groups on and above its
 * object.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Object.h"
#include "platform/ui/CanvasGroup.h"

namespace qipan::platform {

float Graphic::EffectiveAlpha() const {
    float alpha = color_.a * tint_.a;
    for (const Object* o = &GetObject(); o != nullptr; o = o->Parent()) {
        if (const CanvasGroup* group = o->GetComponent<CanvasGroup>();
            group != nullptr && group->Enabled()) {
            // A group that ignores its parents still counts itself: a graphic at 0.5 under such a
            // group at 0.5 gives 0.25.
            alpha *= group->Alpha();
            if (group->IgnoreParentGroups()) {
                break;
            }
        }
    }
    return alpha;
}

Color Graphic::DrawColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, EffectiveAlpha()};
}

}  // namespace qipan::platform
