/*
 * Asks for the language on each call, so a switch shows at once.
 */
#include "Config/AILevelData.h"

#include "Config/ConfigLanguage.h"

namespace qipan {

const std::string& AILevelData::Name() const {
    return Name(ConfigLanguage::Current());
}

}  // namespace qipan
