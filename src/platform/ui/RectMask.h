// RectMask: clips the drawing and the pointer hits of everything below its
// object to the object's rectangle (the renderer uses clip rectangles).
// Masks nest: a graphic is clipped to the intersection of every enabled
// mask on its object and above. Rotated masks clip to their bounding box.
// Ownership: a component of its object.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

namespace qipan::platform {

class Object;

class RectMask : public Cloneable<RectMask> {
public:
    RectMask() = default;
    RectMask(const RectMask&) = default;

    // The world rectangle this mask lets through.
    virtual Rect MaskRect() const;

    // The intersection of the masks on `object` and above, none when no
    // mask applies (an empty rectangle when they do not overlap).
    static std::optional<Rect> ClipRectOf(const Object& object);
    // True when a mask hides `object` at the world point.
    static bool ClipsOut(const Object& object, Vector2 point);
};

}  // namespace qipan::platform
