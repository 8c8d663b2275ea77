// VerticalGradient: draws the Graphic on the same object (an Image or a
// Text) with a colour that runs from `top` at the rectangle's top edge to
// `bottom` at its bottom edge, multiplied into the graphic's own colour.
// Ownership: a component of its object.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Color.h"

namespace qipan::platform {

class VerticalGradient : public Cloneable<VerticalGradient> {
public:
    VerticalGradient() = default;
    VerticalGradient(const VerticalGradient&) = default;

    Color Top() const { return top_; }
    Color Bottom() const { return bottom_; }
    void SetColors(Color top, Color bottom) {
        top_ = top;
        bottom_ = bottom;
    }

private:
    Color top_ = Color::White();
    Color bottom_ = Color::FromBytes(200, 200, 200);
};

}  // namespace qipan::platform
