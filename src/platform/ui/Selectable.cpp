/*
 * Keeps a control's look in step with its interactable and pressed flags. Pointer events,
 * enabling, disabling and SetInteractable end in ApplyState, which either tints the target graphic
 * or swaps its sprite. ApplyState only starts an eased tint; Update advances it on the scene's
 * clock and also notices tint changes that no call announced.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/time/Clock.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/ObjectPath.h"

namespace qipan::platform {
namespace {

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace

// The pressed flag, a running fade and the kept normal sprite stay behind, so a copy starts
// unpressed. Its target_ refers to the source's graphic until RemapReferences runs.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      PointerHandler(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      colors_(other.colors_),
      pressedSprite_(other.pressedSprite_),
      disabledSprite_(other.disabledSprite_),
      targetPath_(other.targetPath_),
      target_(other.target_),
      targetResolved_(other.targetResolved_) {}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) {
        return;
    }
    interactable_ = value;
    // Dropping the press here keeps the control from showing as pressed when it is made
    // interactable again.
    if (!value) {
        pressed_ = false;
    }
    ApplyState(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::IsInteractable(GetObject());
}

Graphic* Selectable::TargetGraphic() const {
    // Looked up until found: a template's children may not exist yet.
    if (!targetResolved_) {
        if (Object* object = ResolveObjectPath(GetObject(), targetPath_)) {
            target_ = object->GetComponent<Graphic>();
            targetResolved_ = target_.Get() != nullptr;
        }
    }
    return target_.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    target_ = graphic;
    // Marks the target as settled so the path lookup cannot replace it, even when it is null. The
    // kept normal sprite belonged to the old graphic and is forgotten too.
    targetResolved_ = true;
    normalSpriteKept_ = false;
    ApplyState(true);
}

void Selectable::RemapReferences(const CloneMap& map) {
    target_ = map.Resolve(target_);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) {
        return;
    }
    pressed_ = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    ApplyState(false);
}

void Selectable::OnEnable() {
    ApplyState(true);
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyState(true);
}

Color Selectable::TargetTint() const {
    if (!IsInteractable()) {
        return colors_.disabled;
    }
    return pressed_ ? colors_.pressed : colors_.normal;
}

void Selectable::ApplyState(bool instant) {
    Graphic* graphic = TargetGraphic();
    if (graphic == nullptr) {
        return;
    }
    if (transition_ == SelectableTransition::ColorTint) {
        const Color goal = TargetTint();
        // A fade advances only in Update, so an inactive control takes its colour at once. A zero
        // duration does too, as the fade step divides by it.
        if (instant || colors_.fadeDuration <= 0.0F || !IsActiveAndEnabled()) {
            graphic->SetTint(goal);
            fading_ = false;
        } else if (!(goal == graphic->Tint())) {
            // Starting from the tint now shown lets a release in mid-fade turn back without a
            // jump.
            fadeFrom_ = graphic->Tint();
            fadeTo_ = goal;
            fadeElapsed_ = 0.0F;
            fading_ = true;
        }
        return;
    }
    if (transition_ == SelectableTransition::SpriteSwap) {
        auto* image = dynamic_cast<Image*>(graphic);
        if (image == nullptr) {
            return;
        }
        // A sprite set by other code since the last swap is the new normal one.
        const auto& shown = image->GetSprite();
        // The pressed and disabled sprites are excluded because this code put them there; keeping
        // one as normal would leave the control stuck with it after release.
        if (!normalSpriteKept_ ||
            (shown != normalSprite_ && shown != pressedSprite_ && shown != disabledSprite_)) {
            normalSprite_ = shown;
            normalSpriteKept_ = true;
        }
        // Disabled outranks pressed, and a state with no sprite of its own falls back to the
        // normal one.
        const std::shared_ptr<const Sprite>& swap = !IsInteractable() ? disabledSprite_
                                                    : pressed_        ? pressedSprite_
                                                                      : nullptr;
        image->SetSprite(swap != nullptr ? swap : normalSprite_);
    }
}

void Selectable::Update() {
    // A CanvasGroup above may have changed the interactable state.
    if (transition_ == SelectableTransition::ColorTint && !fading_) {
        if (Graphic* graphic = TargetGraphic();
            graphic != nullptr && !(graphic->Tint() == TargetTint())) {
            ApplyState(false);
        }
    }
    if (!fading_) {
        return;
    }
    Graphic* graphic = TargetGraphic();
    if (graphic == nullptr) {
        fading_ = false;
        return;
    }
    fadeElapsed_ += GetObject().GetScene()->GetClock().DeltaTime();
    // With a duration of 0.1, an elapsed 0.025 gives t 0.25. The clamp stops a long frame from
    // overshooting the goal colour.
    const float t = std::clamp(fadeElapsed_ / colors_.fadeDuration, 0.0F, 1.0F);
    graphic->SetTint(Lerp(fadeFrom_, fadeTo_, t));
    if (t >= 1.0F) {
        fading_ = false;
    }
}

}  // namespace qipan::platform
