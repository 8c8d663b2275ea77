/*
 * Pins down how ConfigParse turns configuration text into values, with tables of inputs and
 * expected results. One rule links the tests: text counts as null when it is absent, empty or
 * exactly "0", and the list functions give no pieces for such text, not a list holding a zero.
 */
#include "Config/ConfigParse.h"

#include <gtest/gtest.h>

namespace qipan {
namespace {

using Strings = std::optional<std::vector<std::string>>;

TEST(ConfigParseTest, ReplaceNewLineSymbol) {
    // With two backslashes before the n, the first is kept and the second forms the pair, so one
    // backslash and a line break remain.
    const std::pair<const char*, const char*> cases[] = {
        {"a\\nb/nc", "a\nb\nc"}, {"", ""}, {"\\n\\n", "\n\n"}, {"a\\", "a\\"}, {"a/", "a/"},
        {"\\/n", "\\\n"},  // the backslash pair is taken first: "\/" is no pair
        {"x\\\\ny", "x\\\ny"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(ConfigParse::ReplaceNewLineSymbol(input), expected) << input;
    }
}

TEST(ConfigParseTest, StringIsNull) {
    EXPECT_TRUE(ConfigParse::StringIsNull(std::nullopt));
    EXPECT_TRUE(ConfigParse::StringIsNull(""));
    EXPECT_TRUE(ConfigParse::StringIsNull("0"));
    EXPECT_FALSE(ConfigParse::StringIsNull("00"));
    EXPECT_FALSE(ConfigParse::StringIsNull(" "));
}

TEST(ConfigParseTest, DelQuotationMarks) {
    // The opening mark alone decides. If it is there, the last character goes too, whatever it is:
    // "ab becomes a. Without it, a closing mark stays.
    const std::pair<const char*, const char*> cases[] = {
        {"\"abc\"", "abc"}, {"a\"b\"c", "a\"b\"c"}, {"abc\"", "abc\""}, {"\"ab", "a"}, {"\"", ""},
        {"", ""},           {"\"\"", ""},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(ConfigParse::DelQuotationMarks(input), expected) << input;
    }
}

TEST(ConfigParseTest, ToStringList) {
    struct Case {
        std::optional<std::string> input;
        Strings expected;
    };
    // A trailing separator starts no new piece: "a,," gives "a" and one empty piece, not two.
    const Case cases[] = {
        {"0", std::nullopt},
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {"a,b,", std::vector<std::string>{"a", "b"}},
        {"a,,b", std::vector<std::string>{"a", "", "b"}},
        {"a,,", std::vector<std::string>{"a", ""}},
        {",", std::vector<std::string>{""}},
        {"abc", std::vector<std::string>{"abc"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConfigParse::ToStringList(c.input, ','), c.expected) << c.input.value_or("null");
    }
}

TEST(ConfigParseTest, ToIntAndUintList) {
    // Unlike ToStringList, the number lists drop empty pieces, and null text gives an empty list.
    EXPECT_EQ(ConfigParse::ToIntList("1,,2", ','), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(ConfigParse::ToIntList("-5;7;", ';'), (std::vector<std::int32_t>{-5, 7}));
    EXPECT_TRUE(ConfigParse::ToUintList(std::nullopt, ',').empty());
    EXPECT_TRUE(ConfigParse::ToIntList("0", ',').empty());
    EXPECT_EQ(ConfigParse::ToUintList("4294967295,3", ','),
              (std::vector<std::uint32_t>{4294967295U, 3}));
    // Pieces that are no 32-bit number are left out.
    EXPECT_EQ(ConfigParse::ToIntList("1,x,2147483648,3", ','), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(ConfigParse::ToUintList("-1,2", ','), (std::vector<std::uint32_t>{2}));
}

}  // namespace
}  // namespace qipan
