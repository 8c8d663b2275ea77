#include "screens/ScreenKinds.h"

#include "platform/core/Object.h"
#include "widgets/UIButtonAlpha.h"
#include "widgets/UIInputFocus.h"

namespace qipan {

void ScreenKinds::Register(platform::ComponentFactory& factory) {
    factory.Register("UIButtonAlpha",
                     [](platform::Object& object, platform::JsonFields&, platform::TemplateContext&)
                         -> platform::Component* { return object.AddComponent<UIButtonAlpha>(); });
    factory.Register("UIInputFocus",
                     [](platform::Object& object, platform::JsonFields&, platform::TemplateContext&)
                         -> platform::Component* { return object.AddComponent<UIInputFocus>(); });
}

}  // namespace qipan
