/*
 * Sets the alpha of the images and texts on the object and below it, replacing the alpha they had.
 * A rate changed while dimmed shows at the next SetUsable(false).
 */
#include "platform/ui/ButtonAlpha.h"

#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace qipan::platform {

void ButtonAlpha::SetUsable(bool usable) {
    usable_ = usable;
    const float alpha = usable ? 1.0F : closeRate_;
    for (Graphic* graphic : GetObject().GetComponentsInChildren<Graphic>(true)) {
        if (dynamic_cast<Image*>(graphic) != nullptr || dynamic_cast<Text*>(graphic) != nullptr) {
            graphic->SetAlpha(alpha);
        }
    }
}

}  // namespace qipan::platform
