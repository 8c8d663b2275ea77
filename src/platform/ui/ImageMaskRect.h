// ImageMaskRect: a rectangular mask whose window can slide: the clip
// rectangle is the object's rectangle moved by an offset (local units),
// while the children stay where they are. A highlight that slides behind
// two labels sets the offset to its own position on every step, so only the
// part of the labels over the highlight shows (in the highlight's colours).
// Ownership: a component of its object.
#pragma once

#include "platform/ui/RectMask.h"

namespace qipan::platform {

class ImageMaskRect : public Cloneable<ImageMaskRect, RectMask> {
public:
    ImageMaskRect() = default;
    ImageMaskRect(const ImageMaskRect&) = default;

    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }
    void SetOffsetX(float x) { offset_.x = x; }
    void SetOffsetY(float y) { offset_.y = y; }

    Rect MaskRect() const override;

private:
    Vector2 offset_;
};

}  // namespace qipan::platform
