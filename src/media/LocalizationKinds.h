// LocalizationKinds: the "LocalizationLanguage" component type of screen
// templates, for an asset store's template reader. Fields, all optional:
// "ChineseFontName", "EnglishFontName" (font asset names), "ChineseFontSize",
// "EnglishFontSize", "key" (string id or base sprite name), "comType" ("Text",
// "UIText", "Image") and "currentLanguae" ("Default", "Chinese", "English",
// "DE"). The kind of control is "comType" because "type" names the
// component type in a template.
#pragma once

#include "platform/assets/ComponentFactory.h"

namespace qipan {

class LocalizationKinds {
public:
    static void Register(platform::ComponentFactory& factory);
};

}  // namespace qipan
