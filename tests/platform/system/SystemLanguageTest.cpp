/*
 * Checks the way from environment variables to a language. SystemLocaleName picks a locale name
 * from the variables, LanguageFromLocale maps such a name to a SystemLanguage, and
 * DetectSystemLanguage goes from the variables to the language in one call. The environment is a
 * lookup function over a map, which keeps the results independent of the machine's own settings.
 */
#include "platform/system/SystemLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace qipan::platform {
namespace {

// The returned function owns the map, so a temporary table can be passed in. A name that is not in
// it gives nullopt, like an unset variable.
EnvironmentLookup Table(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
        if (auto it = values.find(name); it != values.end()) {
            return it->second;
        }
        return std::nullopt;
    };
}

struct LocaleCase {
    const char* locale;
    SystemLanguage language;
};

// GoogleTest calls this to describe a case in its output by its locale text.
void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << '"' << c.locale << '"';
}

class LanguageFromLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageFromLocaleTest, MapsTheLocale) {
    EXPECT_EQ(LanguageFromLocale(GetParam().locale), GetParam().language) << GetParam().locale;
}

// Chinese is split by region or script: CN, SG and Hans give Simplified, TW, HK, MO and Hant give
// Traditional, and a bare zh stays plain Chinese. The rows also show that upper case, a hyphen in
// place of the underscore, and a tail after a dot or an at sign do not stop the match.
INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageFromLocaleTest,
    ::testing::Values(LocaleCase{"zh", SystemLanguage::Chinese},
                      LocaleCase{"zh_CN", SystemLanguage::ChineseSimplified},
                      LocaleCase{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
                      LocaleCase{"zh_SG", SystemLanguage::ChineseSimplified},
                      LocaleCase{"zh-Hans", SystemLanguage::ChineseSimplified},
                      LocaleCase{"zh_TW", SystemLanguage::ChineseTraditional},
                      LocaleCase{"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
                      LocaleCase{"zh_MO", SystemLanguage::ChineseTraditional},
                      LocaleCase{"zh-Hant-TW", SystemLanguage::ChineseTraditional},
                      LocaleCase{"ZH_tw", SystemLanguage::ChineseTraditional},
                      LocaleCase{"en_US.UTF-8", SystemLanguage::English},
                      LocaleCase{"en", SystemLanguage::English},
                      LocaleCase{"de_DE@euro", SystemLanguage::German},
                      LocaleCase{"ja_JP", SystemLanguage::Japanese},
                      LocaleCase{"xx_YY", SystemLanguage::Unknown},
                      LocaleCase{"", SystemLanguage::Unknown}));

struct EnvCase {
    std::map<std::string, std::string> env;
    const char* locale;
};

void PrintTo(const EnvCase& c, std::ostream* os) {
    *os << "expect \"" << c.locale << '"';
}

class SystemLocaleNameTest : public ::testing::TestWithParam<EnvCase> {};

TEST_P(SystemLocaleNameTest, TakesTheFirstVariableThatNamesALanguage) {
    EXPECT_EQ(SystemLocaleName(Table(GetParam().env)), GetParam().locale);
}

// The order is LANGUAGE, LC_ALL, LC_MESSAGES, LANG, and the first four rows each drop the leading
// variable. The chosen name comes back unchanged, encoding included, as zh_CN.UTF-8 shows. C.UTF-8
// counts as C in spite of its encoding, so LANG decides in that row.
INSTANTIATE_TEST_SUITE_P(
    Precedence, SystemLocaleNameTest,
    ::testing::Values(
        EnvCase{{{"LANGUAGE", "zh_TW"}, {"LC_ALL", "de_DE"}, {"LC_MESSAGES", "fr"}, {"LANG", "en"}},
                "zh_TW"},
        EnvCase{{{"LC_ALL", "de_DE"}, {"LC_MESSAGES", "fr"}, {"LANG", "en"}}, "de_DE"},
        EnvCase{{{"LC_MESSAGES", "fr_FR"}, {"LANG", "en_US"}}, "fr_FR"},
        EnvCase{{{"LANG", "zh_CN.UTF-8"}}, "zh_CN.UTF-8"},
        // Empty, C and POSIX name no language and fall through.
        EnvCase{{{"LANGUAGE", ""}, {"LC_ALL", "C"}, {"LC_MESSAGES", "POSIX"}, {"LANG", "zh_HK"}},
                "zh_HK"},
        EnvCase{{{"LC_ALL", "C.UTF-8"}, {"LANG", "ja_JP"}}, "ja_JP"},
        // LANGUAGE is a list; its first usable entry counts.
        EnvCase{{{"LANGUAGE", ":zh_CN:en"}, {"LANG", "de"}}, "zh_CN"},
        EnvCase{{{"LANGUAGE", "C"}, {"LANG", "C"}}, ""}, EnvCase{{}, ""}));

TEST(DetectSystemLanguage, ChineseKindsAreChinese) {
    EXPECT_TRUE(IsChinese(DetectSystemLanguage(Table({{"LANG", "zh_TW.UTF-8"}}))));
    // A bare zh names no script, yet it has to count as Chinese just as zh_TW does.
    EXPECT_TRUE(IsChinese(DetectSystemLanguage(Table({{"LC_ALL", "zh"}}))));
    EXPECT_FALSE(IsChinese(DetectSystemLanguage(Table({{"LANG", "de_DE"}}))));
    // With no variables at all, detection still has to return a language, and one that is not
    // Chinese.
    EXPECT_FALSE(IsChinese(DetectSystemLanguage(Table({}))));
}

}  // namespace
}  // namespace qipan::platform
