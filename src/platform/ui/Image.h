// Image: draws a sprite (or a plain rectangle of its colour without one)
// over its RectTransform. Simple stretches the sprite; Sliced stretches its
// middle and keeps its borders; Tiled repeats it at its size; Filled shows
// the fillAmount share of it, growing from fillOrigin horizontally,
// vertically or round the centre (radial, clockwise unless set).
// preserveAspect fits the sprite's aspect inside the rect (Simple, Filled).
// pixelsPerUnit: sprite pixels per canvas unit for borders and tiles.
// Ownership: a component of its object; the sprite is shared with the asset
// store (std::shared_ptr<const Sprite>).
#pragma once

#include <memory>

#include "platform/graphics/Sprite.h"
#include "platform/ui/Graphic.h"

namespace qipan::platform {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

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
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // Horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom,
    // 1 right, 2 top, 3 left.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float value) { pixelsPerUnit_ = value > 0.0F ? value : 1.0F; }
    // Gives the rectangle the sprite's size in canvas units.
    void SetNativeSize();

private:
    std::shared_ptr<const Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    float fillAmount_ = 1.0F;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float pixelsPerUnit_ = 1.0F;
};

}  // namespace qipan::platform
