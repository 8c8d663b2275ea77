// Image: draws a sprite (or a plain rectangle of its colour without one)
// over its RectTransform. Sliced images stretch the sprite's middle and keep
// its borders; preserveAspect fits the sprite's aspect inside the rect.
// Ownership: a component of its object; the sprite is shared with the asset
// store (std::shared_ptr<const Sprite>).
#pragma once

#include <memory>

#include "platform/graphics/Sprite.h"
#include "platform/ui/Graphic.h"

namespace qipan::platform {

enum class ImageType { Simple, Sliced, Tiled, Filled };

class Image : public Cloneable<Image, Graphic> {
public:
    Image() = default;
    Image(const Image&) = default;

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    // 0..1: the drawn share of a Filled image.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = amount; }

private:
    std::shared_ptr<const Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    float fillAmount_ = 1.0F;
};

}  // namespace qipan::platform
