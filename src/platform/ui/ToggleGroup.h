// ToggleGroup: keeps at most one of its toggles on. allowSwitchOff lets the
// player switch the last one off; without it a click on the toggle that is
// on leaves it on. Toggles join with Toggle::SetGroup (or their template's
// "group" path).
// Ownership: a component of its object; members are weak refs.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

namespace qipan::platform {

class Toggle;

class ToggleGroup : public Cloneable<ToggleGroup> {
public:
    ToggleGroup() = default;
    // A copy starts with no members: toggles join their own group.
    ToggleGroup(const ToggleGroup& other)
        : Cloneable(other), allowSwitchOff_(other.allowSwitchOff_) {}

    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    // Members in the order they joined (gone ones left out).
    std::vector<Toggle*> Toggles() const;
    // The toggles that are on.
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    // Switches every member off (running their listeners) when allowed.
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // `toggle` is being switched on: every other member goes off first
    // (running their listeners when `notify`).
    void NotifyToggleOn(Toggle* toggle, bool notify);

    bool allowSwitchOff_ = false;
    std::vector<WeakRef<Toggle>> toggles_;
};

}  // namespace qipan::platform
