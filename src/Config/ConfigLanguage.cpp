/*
 * Looks for PlayerData on every call and caches nothing, so the answer can change once one exists.
 */
#include "Config/ConfigLanguage.h"

#include "data/PlayerData.h"
#include "platform/system/SystemLanguage.h"

namespace qipan {

EAppLanguage ConfigLanguage::Current() {
    if (PlayerData* player = PlayerData::Instance()) {
        return player->CurrentLanguage();
    }
    return PlayerData::LanguageOf(platform::DetectSystemLanguage());
}

}  // namespace qipan
