/*
 * Sizes an image's rectangle to its sprite.
 */
#include "platform/ui/Image.h"

#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"

namespace qipan::platform {

void Image::SetNativeSize() {
    RectTransform* rect = GetObject().GetRectTransform();
    if (rect == nullptr || sprite_ == nullptr) {
        return;
    }
    int w = sprite_->rect.width;
    int h = sprite_->rect.height;
    // A sprite rectangle without an area falls back to the whole texture. 200 pixels at 2 pixels
    // per unit then make 100 units.
    if ((w <= 0 || h <= 0) && sprite_->texture != nullptr) {
        w = sprite_->texture->width;
        h = sprite_->texture->height;
    }
    rect->SetSize({static_cast<float>(w) / pixelsPerUnit_, static_cast<float>(h) / pixelsPerUnit_});
}

}  // namespace qipan::platform
