/*
 * Chooses the language for configuration names: an installed source decides whenever there is one,
 * and the system language is detected only without it.
 */
#include "Config/ConfigLanguage.h"

#include "Config/ConfigManager.h"

namespace qipan {

EAppLanguage ConfigLanguage::Current() {
    if (const auto& source = ConfigManager::Instance().GetLanguageSource()) {
        return source();
    }
    return Of(platform::DetectSystemLanguage());
}

EAppLanguage ConfigLanguage::Of(platform::SystemLanguage language) {
    return platform::IsChinese(language) ? EAppLanguage::Chinese : EAppLanguage::English;
}

}  // namespace qipan
