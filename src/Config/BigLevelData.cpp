/*
 * Resolves the language on each call; the returned reference points into the row.
 */
#include "Config/BigLevelData.h"

#include "Config/ConfigLanguage.h"

namespace qipan {

const std::string& BigLevelData::Name() const {
    return Name(ConfigLanguage::Current());
}

}  // namespace qipan
