// Selectable: what every pressable control shares. An interactable flag
// (combined with the CanvasGroups above), a target graphic and how it shows
// the control's state: a colour tint (normal, pressed, disabled colours,
// eased over fadeDuration) or swapped sprites (the target must be an Image).
// The target is found by path under the object ("" = the object itself,
// resolved when first needed) or set directly.
// Ownership: a component of its object; the target is a weak reference.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/events/PointerHandler.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Color.h"

namespace qipan::platform {

class Graphic;

enum class SelectableTransition { None, ColorTint, SpriteSwap };

struct ColorBlock {
    Color normal = Color::White();
    Color pressed = Color::FromBytes(200, 200, 200);
    Color disabled = Color::FromBytes(200, 200, 200, 128);
    float fadeDuration = 0.1F;
};

class Selectable : public Component, public PointerHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // The own flag and every CanvasGroup above allow input.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    SelectableTransition Transition() const { return transition_; }
    void SetTransition(SelectableTransition t) { transition_ = t; }
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }
    void SetPressedSprite(std::shared_ptr<const Sprite> s) { pressedSprite_ = std::move(s); }
    void SetDisabledSprite(std::shared_ptr<const Sprite> s) { disabledSprite_ = std::move(s); }

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    void SetTargetGraphicPath(std::string path) {
        targetPath_ = std::move(path);
        targetResolved_ = false;
    }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void RemapReferences(const CloneMap& map) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Shows the current state at once (no easing).
    void ApplyState(bool instant);

private:
    Color TargetTint() const;

    bool interactable_ = true;
    bool pressed_ = false;
    SelectableTransition transition_ = SelectableTransition::ColorTint;
    ColorBlock colors_;
    std::shared_ptr<const Sprite> pressedSprite_;
    std::shared_ptr<const Sprite> disabledSprite_;
    std::shared_ptr<const Sprite> normalSprite_;
    bool normalSpriteKept_ = false;
    std::string targetPath_;
    mutable WeakRef<Graphic> target_;
    mutable bool targetResolved_ = false;
    // Tint easing: from where it was to the state's colour.
    Color fadeFrom_;
    Color fadeTo_;
    float fadeElapsed_ = 0.0F;
    bool fading_ = false;
};

}  // namespace qipan::platform
