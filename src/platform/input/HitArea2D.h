// HitArea2D: a rectangular hit area on a named layer, for the point probe
// (HitProbe2D). The rectangle is `size` centred on the object's position
// plus `offset`, both scaled by the object's world scale; rotation is
// ignored. It takes part only while its object is active in the hierarchy
// and the component is enabled. The layer is a name ("UI", "Default"…),
// separate from the drawing layer of the object.
// Ownership: a component of its object. Main thread only.
#pragma once

#include <string>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

namespace qipan::platform {

class HitArea2D : public Cloneable<HitArea2D> {
public:
    static constexpr const char* kDefaultLayer = "Default";

    HitArea2D() = default;
    HitArea2D(const HitArea2D&) = default;

    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }
    const std::string& LayerName() const { return layer_; }
    void SetLayerName(std::string layer) { layer_ = std::move(layer); }

    // The area in world space.
    Rect WorldRect() const;
    // Takes part in probes now (object active, component enabled, not removed).
    bool Live() const { return IsActiveAndEnabled(); }

private:
    Vector2 size_{100.0F, 100.0F};
    Vector2 offset_;
    std::string layer_ = kDefaultLayer;
};

}  // namespace qipan::platform
