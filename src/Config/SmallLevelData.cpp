/*
 * Picks the name by the language ConfigLanguage::Current() gives at each call.
 */
#include "Config/SmallLevelData.h"

#include "Config/ConfigLanguage.h"

namespace qipan {

const std::string& SmallLevelData::Name() const {
    return Name(ConfigLanguage::Current());
}

}  // namespace qipan
