// The template kinds of the ui controls: "CanvasGroup", "Image" (its sprite
// resolved through the store) and "Text" (its font resolved likewise), then
// the controls' kinds (ControlKinds.h). A new control that templates may
// name registers its reader there.
#pragma once

namespace qipan::platform {

class ComponentFactory;

void RegisterUiKinds(ComponentFactory& factory);

}  // namespace qipan::platform
