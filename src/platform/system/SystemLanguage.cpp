/*
 * Works out the session language from locale environment variables. DetectSystemLanguage chains
 * the steps: SystemLocaleName picks the first usable name, and LanguageFromLocale cuts it down to
 * a lower-case language code and looks that up. Chinese goes on to ChineseKind, which judges by
 * script and region. No state is kept between calls, and a missing or unlisted language ends as
 * Unknown.
 */
#include "platform/system/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace qipan::platform {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool NamesALanguage(std::string_view value) {
    // The "C." prefix test also rules out forms such as "C.UTF-8".
    return !value.empty() && value != "C" && value != "POSIX" && !value.starts_with("C.");
}

SystemLanguage ChineseKind(std::string_view rest) {
    // rest is what follows "zh", lower case: "", "_cn", "-hant-tw", ...
    if (rest.empty()) {
        return SystemLanguage::Chinese;
    }
    // Script is tested before region, so "-hans-hk" is simplified although "_hk" alone means
    // traditional.
    if (rest.find("hant") != std::string_view::npos) {
        return SystemLanguage::ChineseTraditional;
    }
    if (rest.find("hans") != std::string_view::npos) {
        return SystemLanguage::ChineseSimplified;
    }
    constexpr std::array<std::string_view, 3> kTraditional{"tw", "hk", "mo"};
    constexpr std::array<std::string_view, 2> kSimplified{"cn", "sg"};
    // Skips the separator: "_tw" gives "tw". A bare "_" gives an empty region, which matches
    // nothing and ends as plain Chinese.
    const std::string_view region = rest.substr(1, 2);
    for (auto r : kTraditional) {
        if (region == r) {
            return SystemLanguage::ChineseTraditional;
        }
    }
    for (auto r : kSimplified) {
        if (region == r) {
            return SystemLanguage::ChineseSimplified;
        }
    }
    return SystemLanguage::Chinese;
}

}  // namespace

bool IsChinese(SystemLanguage language) {
    return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
           language == SystemLanguage::ChineseTraditional;
}

std::string SystemLocaleName(const EnvironmentLookup& environment) {
    constexpr std::array<const char*, 4> kVariables{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* name : kVariables) {
        // Calling an empty std::function would throw, so an empty lookup counts as having no
        // variables set.
        const auto value = environment ? environment(name) : std::nullopt;
        if (!value) {
            continue;
        }
        std::string_view rest(*value);
        while (true) {
            const auto colon = rest.find(':');
            // Without a colon this takes the whole remainder. For "C::de_DE:en" the entries "C"
            // and "" are passed over and "de_DE" is returned.
            const std::string_view entry = rest.substr(0, colon);
            if (NamesALanguage(entry)) {
                return std::string(entry);
            }
            if (colon == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(colon + 1);
        }
    }
    return {};
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // Drop the encoding and modifier: "zh_TW.UTF-8@x" -> "zh_tw".
    const auto cut = locale.find_first_of(".@");
    const std::string name = Lower(locale.substr(0, cut));
    const auto separator = name.find_first_of("_-");
    const std::string code = name.substr(0, separator);
    if (code == "zh") {
        // substr throws when its start is past the end, so a bare "zh" needs its own case.
        // "zh-Hant-TW" passes on "-hant-tw".
        return ChineseKind(separator == std::string::npos
                               ? std::string_view{}
                               : std::string_view(name).substr(separator));
    }
    static constexpr std::array<std::pair<std::string_view, SystemLanguage>, 10> kCodes{{
        {"en", SystemLanguage::English},
        {"de", SystemLanguage::German},
        {"fr", SystemLanguage::French},
        {"es", SystemLanguage::Spanish},
        {"it", SystemLanguage::Italian},
        {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian},
        {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},
        {"english", SystemLanguage::English},
    }};
    for (const auto& [key, language] : kCodes) {
        // The whole code must match, so "eng" is Unknown.
        if (code == key) {
            return language;
        }
    }
    return SystemLanguage::Unknown;
}

SystemLanguage DetectSystemLanguage(const EnvironmentLookup& environment) {
    return LanguageFromLocale(SystemLocaleName(environment));
}

}  // namespace qipan::platform
