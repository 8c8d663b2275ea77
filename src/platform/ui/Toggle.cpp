/*
 * Holds an on/off state, shows it by enabling one of two graphics, and reports to a group when it
 * turns on. Clicks and both public setters meet in Set, which updates the state, the group, the
 * graphics and then the listeners. The group and graphics are found by path when needed, and a
 * failed lookup is tried again on a later call.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ObjectPath.h"
#include "platform/ui/ToggleGroup.h"

namespace qipan::platform {
namespace {

Graphic* GraphicAt(const Object& from, const std::string& path) {
    if (path.empty()) {
        // An empty path means no graphic here, unlike Selectable's target path, where it names the
        // object itself.
        return nullptr;
    }
    Object* object = ResolveObjectPath(from, path);
    return object != nullptr ? object->GetComponent<Graphic>() : nullptr;
}

}  // namespace

// Listeners are not copied. The copied group and graphics are the source's until RemapReferences
// maps them, and the copy joins its group in Awake.
Toggle::Toggle(const Toggle& other)
    : Cloneable(other),
      isOn_(other.isOn_),
      groupPath_(other.groupPath_),
      onPath_(other.onPath_),
      offPath_(other.offPath_),
      group_(other.group_),
      onGraphic_(other.onGraphic_),
      offGraphic_(other.offGraphic_),
      resolved_(other.resolved_),
      groupResolved_(other.groupResolved_) {}

void Toggle::SetGroupPath(std::string path) {
    groupPath_ = std::move(path);
    // The present group stays joined until the new path leads to another one; an empty path leaves
    // it in place.
    groupResolved_ = false;
}

void Toggle::SetOnGraphicPath(std::string path) {
    onPath_ = std::move(path);
    onGraphic_ = nullptr;
    resolved_ = false;
}

void Toggle::SetOffGraphicPath(std::string path) {
    offPath_ = std::move(path);
    offGraphic_ = nullptr;
    resolved_ = false;
}

void Toggle::ResolveRefs() {
    // Looked up until found: a template's children may not exist yet.
    if (!resolved_) {
        if (!onPath_.empty() && onGraphic_.Get() == nullptr) {
            onGraphic_ = GraphicAt(GetObject(), onPath_);
        }
        if (!offPath_.empty() && offGraphic_.Get() == nullptr) {
            offGraphic_ = GraphicAt(GetObject(), offPath_);
        }
        // An empty path counts as settled, so a toggle with only an on graphic is done once that
        // one is found.
        resolved_ = (onPath_.empty() || onGraphic_.Get() != nullptr) &&
                    (offPath_.empty() || offGraphic_.Get() != nullptr);
    }
    if (!groupResolved_) {
        if (groupPath_.empty()) {
            groupResolved_ = true;
        } else if (Object* object = ResolveObjectPath(GetObject(), groupPath_)) {
            if (auto* group = object->GetComponent<ToggleGroup>()) {
                // Set before joining, so a call back into this toggle during SetGroup does not
                // start a second lookup.
                groupResolved_ = true;
                if (group != group_.Get()) {
                    SetGroup(group);
                }
            }
        }
    }
}

void Toggle::Awake() {
    ResolveRefs();
    // Needed for a group that came with a copy: its lookup already counts as done, so ResolveRefs
    // does not join it.
    if (ToggleGroup* group = group_.Get()) {
        group->Register(this);
    }
    ShowGraphics();
}

void Toggle::Start() {
    ResolveRefs();
    ShowGraphics();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) {
        group->Unregister(this);
    }
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    group_ = map.Resolve(group_);
    onGraphic_ = map.Resolve(onGraphic_);
    offGraphic_ = map.Resolve(offGraphic_);
}

ToggleGroup* Toggle::Group() const {
    const_cast<Toggle*>(this)->ResolveRefs();
    return group_.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    groupResolved_ = true;
    if (ToggleGroup* old = group_.Get()) {
        old->Unregister(this);
    }
    group_ = group;
    if (group != nullptr) {
        group->Register(this);
        // Joining while on: the others go off (as a player's choice would).
        if (isOn_) {
            group->NotifyToggleOn(this, true);
        }
    }
}

void Toggle::SetOnGraphic(Graphic* graphic) {
    // Resolving first lets the graphic given here replace the one found by path. If the lookup is
    // still open, it fills only empty references and so keeps this graphic.
    ResolveRefs();
    onGraphic_ = graphic;
    ShowGraphics();
}

void Toggle::SetOffGraphic(Graphic* graphic) {
    ResolveRefs();
    offGraphic_ = graphic;
    ShowGraphics();
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    ResolveRefs();
    // Setting the present state again does nothing, so repeated calls reach neither the group nor
    // the listeners.
    if (isOn_ == value) {
        return;
    }
    // Stored before the group is told, so code reached from there already sees this toggle as on.
    // Its own listeners run last, after the graphics match the state.
    isOn_ = value;
    if (ToggleGroup* group = group_.Get(); group != nullptr && value) {
        group->NotifyToggleOn(this, notify);
    }
    ShowGraphics();
    if (notify) {
        onValueChanged_.Invoke(isOn_);
    }
}

void Toggle::ShowGraphics() {
    if (Graphic* on = onGraphic_.Get()) {
        on->SetEnabled(isOn_);
    }
    if (Graphic* off = offGraphic_.Get()) {
        off->SetEnabled(!isOn_);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    ToggleGroup* group = group_.Get();
    // Only a click is refused here: in a group that forbids switching off, pressing the active
    // toggle leaves it on, while SetIsOn(false) still turns it off.
    if (isOn_ && group != nullptr && !group->AllowSwitchOff()) {
        return;
    }
    SetIsOn(!isOn_);
}

}  // namespace qipan::platform
