// Graphic: base of everything drawn in a canvas (Image, Text): a colour with
// alpha and whether the pointer hit test sees it. The tint is a second
// colour that controls (a button's press colour, a fade) multiply in, so the
// graphic's own colour stays what the template or the screen set.
// Ownership: a component of its object; others hold WeakRefs.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Color.h"

namespace qipan::platform {

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // Colour times tint, the alpha as EffectiveAlpha().
    Color DrawColor() const;
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // Own alpha times the tint's alpha and the alpha of every CanvasGroup
    // above (and on) the object.
    float EffectiveAlpha() const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color color_;
    Color tint_;
    bool raycastTarget_ = true;
};

}  // namespace qipan::platform
