/*
 * Picks the title by the language ConfigLanguage::Current() gives at each call.
 */
#include "Config/RuleData.h"

#include "Config/ConfigLanguage.h"

namespace qipan {

const std::string& RuleData::Name() const {
    return Name(ConfigLanguage::Current());
}

}  // namespace qipan
