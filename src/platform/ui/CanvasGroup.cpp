/*
 * Answers whether an object may be used or hit by walking from it towards the root and asking the
 * enabled groups on the way; the first refusal decides.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/Object.h"

namespace qipan::platform {

namespace {

// With no enabled group on the path the answer is true. A group that ignores its parents is still
// asked itself before the walk stops.
template <class Flag>
bool AllGroups(const Object& object, Flag flag) {
    for (const Object* o = &object; o != nullptr; o = o->Parent()) {
        if (const CanvasGroup* group = o->GetComponent<CanvasGroup>();
            group != nullptr && group->Enabled()) {
            if (!flag(*group)) {
                return false;
            }
            if (group->IgnoreParentGroups()) {
                break;
            }
        }
    }
    return true;
}

}  // namespace

bool CanvasGroup::IsInteractable(const Object& object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.Interactable(); });
}

bool CanvasGroup::BlocksRaycastsAt(const Object& object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.BlocksRaycasts(); });
}

}  // namespace qipan::platform
