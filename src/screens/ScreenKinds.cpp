/*
 * Registers makers that let screen templates create these components by name. Each maker adds its
 * component to the object it is given and returns it, or returns null when a required setting
 * cannot be read. Register has to run before a template using one of the names is loaded.
 */
#include "screens/ScreenKinds.h"

#include "platform/assets/JsonFields.h"
#include "platform/core/Object.h"
#include "screens/AILevelRecordItem.h"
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
    // A record row with its template settings (ColorBlack, ColorBlue, TitlePos).
    factory.Register("AILevelRecordItem",
                     [](platform::Object& object, platform::JsonFields& fields,
                        platform::TemplateContext&) -> platform::Component* {
                         // The row is held outside the object until its settings are read. If one
                         // fails, the rest are not tried, the row is destroyed and the object gets
                         // no half-filled component.
                         auto row = std::make_unique<AILevelRecordItem>();
                         if (!fields.ColorValue("ColorBlack", row->ColorBlack) ||
                             !fields.ColorValue("ColorBlue", row->ColorBlue) ||
                             !fields.Vec3("TitlePos", row->TitlePos)) {
                             return nullptr;
                         }
                         return object.AddComponent(std::move(row));
                     });
}

}  // namespace qipan
