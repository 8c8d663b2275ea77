// Toggle: a Selectable with an on/off value. A click flips it; the "on"
// graphic shows while it is on and the "off" graphic while it is off (each
// optional, found by path under the object or set directly). In a
// ToggleGroup, switching one on switches the group's other toggles off
// first, and a click on the one that is on does nothing unless the group
// allows switching off.
// onValueChanged runs after every change of the value, with the new value.
// Ownership: a component of its object; graphics and group are weak refs.
#pragma once

#include <string>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace qipan::platform {

class Graphic;
class ToggleGroup;

class Toggle : public Cloneable<Toggle, Selectable> {
public:
    Toggle() = default;
    Toggle(const Toggle& other);

    bool IsOn() const { return isOn_; }
    // Changes the value and runs onValueChanged when it changes.
    void SetIsOn(bool value);
    // Changes the value without running listeners (and without the group).
    void SetIsOnWithoutNotify(bool value);

    UiEvent<bool>& OnValueChanged() { return onValueChanged_; }

    ToggleGroup* Group() const;
    // Joins `group` (leaving the previous one); null leaves any group.
    void SetGroup(ToggleGroup* group);
    // Paths from the toggle's object, resolved when the toggle next needs them.
    void SetGroupPath(std::string path);
    void SetOnGraphicPath(std::string path);
    void SetOffGraphicPath(std::string path);
    void SetOnGraphic(Graphic* graphic);
    void SetOffGraphic(Graphic* graphic);

    void OnPointerClick(const PointerEvent& event) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphics();
    void ResolveRefs();

    bool isOn_ = false;
    UiEvent<bool> onValueChanged_;
    std::string groupPath_;
    std::string onPath_;
    std::string offPath_;
    WeakRef<ToggleGroup> group_;
    WeakRef<Graphic> onGraphic_;
    WeakRef<Graphic> offGraphic_;
    bool resolved_ = false;
    bool groupResolved_ = false;
};

}  // namespace qipan::platform
