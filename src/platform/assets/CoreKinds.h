// The template kinds of the object core: "Transform" (adjusts the object's
// own transform), "RectTransform", "Canvas" and "CanvasScaler".
#pragma once

namespace qipan::platform {

class ComponentFactory;

void RegisterCoreKinds(ComponentFactory& factory);

}  // namespace qipan::platform
