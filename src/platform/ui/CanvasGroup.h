// CanvasGroup: alpha and input switches for a whole subtree. Alpha multiplies
// down the tree; interactable = false disables the controls below; blocks
// raycasts = false makes the subtree invisible to the pointer hit test.
// Ownership: a component of its object; others hold WeakRefs.
#pragma once

#include "platform/core/Component.h"

namespace qipan::platform {

class Object;

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    // Stops the alpha and switches of groups further up from applying.
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // Combined switches for `object` from the enabled groups on it and above.
    static bool IsInteractable(const Object& object);
    static bool BlocksRaycastsAt(const Object& object);

private:
    float alpha_ = 1.0F;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace qipan::platform
