// ConfigLanguage: the interface language the rows' Name accessors follow,
// asked anew on every call: PlayerData's current language, or the same rule
// on the system language when there is no PlayerData (outside a scene).
#pragma once

#include "app/frame/EAppLanguage.h"

namespace qipan {

class ConfigLanguage {
public:
    static EAppLanguage Current();
};

}  // namespace qipan
