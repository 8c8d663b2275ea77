/*
 * Holds a group's members as weak references and turns them into live pointers each time they are
 * read. Toggles() builds a fresh vector that ActiveToggles, SetAllTogglesOff and NotifyToggleOn
 * walk, so a listener that makes a toggle join or leave alters toggles_ and not the vector being
 * walked.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace qipan::platform {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const WeakRef<Toggle>& ref : toggles_) {
        if (Toggle* toggle = ref.Get()) {
            out.push_back(toggle);
        }
    }
    return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* toggle : Toggles()) {
        if (toggle->IsOn()) {
            out.push_back(toggle);
        }
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allowed = allowSwitchOff_;
    // Open for the length of the loop, so listeners run by SetIsOn see it as true; the group's own
    // setting returns afterwards.
    allowSwitchOff_ = true;
    for (Toggle* toggle : Toggles()) {
        toggle->SetIsOn(false);
    }
    allowSwitchOff_ = allowed;
}

void ToggleGroup::Register(Toggle* toggle) {
    // Dead references are dropped on each join, and a toggle that is already a member keeps its
    // place.
    std::erase_if(toggles_, [](const WeakRef<Toggle>& ref) { return ref.Get() == nullptr; });
    if (std::none_of(toggles_.begin(), toggles_.end(),
                     [&](const WeakRef<Toggle>& ref) { return ref.Get() == toggle; })) {
        toggles_.emplace_back(toggle);
    }
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase_if(toggles_, [&](const WeakRef<Toggle>& ref) {
        return ref.Get() == nullptr || ref.Get() == toggle;
    });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    for (Toggle* other : Toggles()) {
        if (other != toggle && other->IsOn()) {
            other->Set(false, notify);
        }
    }
}

}  // namespace qipan::platform
