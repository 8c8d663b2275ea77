// ScreenKinds: the component types screen templates may name beyond the
// host layer's: "UIButtonAlpha" (follows UI_GAME_BTN_HINT; no fields) and
// "UIInputFocus" (an input field's focus ring; no fields).
#pragma once

#include "platform/assets/ComponentFactory.h"

namespace qipan {

class ScreenKinds {
public:
    static void Register(platform::ComponentFactory& factory);
};

}  // namespace qipan
