#pragma once

#include <string>
#include <string_view>

#include "platform/system/Environment.h"

namespace qipan::platform {

// The language of the user's session. Chinese comes in three kinds: plain
// "zh" (no region or script), simplified (zh_CN, zh_SG, zh_Hans) and
// traditional (zh_TW, zh_HK, zh_MO, zh_Hant).
enum class SystemLanguage {
    Unknown,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    German,
    French,
    Spanish,
    Italian,
    Portuguese,
    Russian,
    Japanese,
    Korean,
};

// True for the three Chinese kinds.
bool IsChinese(SystemLanguage language);

// The locale name that decides the language: the first of LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG that names a language. Empty values, "C" and "POSIX"
// name none and fall through to the next variable; LANGUAGE may be a
// colon-separated list, whose first usable entry counts. Empty when none does.
std::string SystemLocaleName(const EnvironmentLookup& environment);

// The language a locale name ("zh_TW.UTF-8", "de_DE@euro", "en") stands for.
SystemLanguage LanguageFromLocale(std::string_view locale);

// The session's language, from the environment.
SystemLanguage DetectSystemLanguage(const EnvironmentLookup& environment = ProcessEnvironment());

}  // namespace qipan::platform
