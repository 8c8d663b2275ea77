// Template kinds of the interface controls (Button, Toggle, ToggleGroup,
// InputField, ScrollRect, Scrollbar, masks, effects). References to other
// objects are paths from the control's object ("Viewport/Content",
// "../Group"), resolved when the control first needs them, so they may name
// objects that the template builds later.
#pragma once

namespace qipan::platform {

class ComponentFactory;

void RegisterControlKinds(ComponentFactory& factory);

}  // namespace qipan::platform
