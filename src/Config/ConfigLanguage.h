// ConfigLanguage: the interface language the rows' Name accessors follow,
// asked anew on every call: ConfigManager's language source (the player
// data's current language, set by the player data), or the same rule on the
// system language when there is none (outside a scene).
#pragma once

#include "app/frame/EAppLanguage.h"
#include "platform/system/SystemLanguage.h"

namespace qipan {

class ConfigLanguage {
public:
    static EAppLanguage Current();
    // Chinese for a Chinese system language, English for any other.
    static EAppLanguage Of(platform::SystemLanguage language);
};

}  // namespace qipan
