// The tables the game ships, as the build wrote them: the invariants the
// screens rely on and the content the game asks for.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "Config/ConfigLoadTool.h"
#include "Config/ConfigManager.h"
#include "ConfigTestFiles.h"
#include "game/notation/GameFileError.h"
#include "screens/GameFileFaultText.h"

namespace qipan {
namespace {

// Loads one table from the build's output and passes it on. A failure is recorded with EXPECT
// because ASSERT needs a function that returns void; the result can therefore be null, and each
// caller has to assert on it before use.
template <class T>
std::shared_ptr<T> Built(const std::string& resource) {
    std::string error;
    auto table = ConfigLoadTool::FromBytes<T>(test::ReadBytes(test::BuiltTables() / resource),
                                              resource, &error);
    EXPECT_NE(table, nullptr) << error;
    return table;
}

TEST(ShippedTablesTest, EveryStringTheCodeAsksForIsThereInBothLanguages) {
    const auto strings = Built<ConstStringDataConfig>("ConstStringData");
    ASSERT_NE(strings, nullptr);
    for (const std::uint32_t id : {0U, 15U, 16U, 17U, 19U, 20U, 21U, 24U, 25U, 26U, 27U, 28U}) {
        const auto row = strings->GetData(id);
        ASSERT_NE(row, nullptr) << "string " << id;
        EXPECT_FALSE(row->CN.empty()) << id;
        EXPECT_FALSE(row->EN.empty()) << id;
        // The literal is two characters, a backslash and an n: a line break must have been turned
        // into a real one by the time the table is loaded.
        EXPECT_EQ(row->CN.find("\\n"), std::string::npos) << id;
    }
    EXPECT_THAT(strings->GetData(28)->CN, ::testing::HasSubstr("思考"));
    EXPECT_THAT(strings->GetData(28)->EN, ::testing::HasSubstr("thinking"));
    EXPECT_THAT(strings->GetData(28)->EN, ::testing::HasSubstr("wait"));
}

// The "{n}" placeholders of a text, in order of appearance.
std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        found.push_back(text.substr(at, text.find('}', at) - at + 1));
    }
    // Sorting makes the result independent of word order, which differs between languages: "{1} /
    // {0}" and "{0} of {1}" both give {0}, {1}. Repeats are kept, so a placeholder used twice in
    // one text and once in the other still shows as a difference.
    std::sort(found.begin(), found.end());
    return found;
}

TEST(ShippedTablesTest, EveryRefusedGameFileReasonReadsInBothLanguages) {
    const auto strings = Built<ConstStringDataConfig>("ConstStringData");
    ASSERT_NE(strings, nullptr);
    // Shared by both loops below, so a string row may serve one fault or one failure kind, but not
    // one of each.
    std::set<std::uint32_t> rows;
    for (std::size_t i = 0; i < notation::kGameFileFaults; ++i) {
        // Relies on the faults being numbered from 0 without gaps up to kGameFileFaults.
        const auto fault = static_cast<notation::GameFileFault>(i);
        const std::uint32_t id = FaultStringId(fault);
        EXPECT_TRUE(rows.insert(id).second) << "row " << id << " is used twice";
        const auto row = strings->GetData(id);
        ASSERT_NE(row, nullptr) << "no string " << id << " for fault " << i;
        // The English row is the log's wording, so the log and the hint say
        // the same; the Chinese one takes the same words and is Chinese.
        EXPECT_EQ(row->EN, notation::FaultPattern(fault)) << id;
        EXPECT_EQ(Placeholders(row->CN), Placeholders(row->EN)) << id << " " << row->CN;
        EXPECT_NE(row->CN, row->EN) << id;
        // Looks for one UTF-8 lead byte of 0xE4 or more, which means a character from U+4000 up;
        // the common Chinese characters start at U+4E00. Continuation bytes end at 0xBF and cannot
        // match. The cast is needed because char may be signed, which would make these bytes
        // negative.
        EXPECT_TRUE(std::any_of(row->CN.begin(), row->CN.end(),
                                [](char c) { return static_cast<unsigned char>(c) >= 0xE4; }))
            << id << " " << row->CN;
    }
    using Kind = GameFileStore::Failure::Kind;
    for (const Kind kind :
         {Kind::NotAFile, Kind::TooLarge, Kind::CannotRead, Kind::CannotWrite, Kind::System}) {
        const std::uint32_t id = FailureStringId(kind);
        EXPECT_TRUE(rows.insert(id).second) << "row " << id << " is used twice";
        const auto row = strings->GetData(id);
        ASSERT_NE(row, nullptr) << "no string " << id;
        EXPECT_FALSE(row->CN.empty());
        EXPECT_EQ(Placeholders(row->CN), Placeholders(row->EN)) << id;
        // Comparing the two languages alone would accept a placeholder missing from both, so the
        // number is fixed as well: one for System, none for the other kinds.
        EXPECT_EQ(Placeholders(row->EN).size(), kind == Kind::System ? 1U : 0U) << id;
    }
}

TEST(ShippedTablesTest, ComputerLevelsOneToEightGetHarderToWinFast) {
    const auto levels = Built<AILevelDataConfig>("AILevelData");
    ASSERT_NE(levels, nullptr);
    const auto& list = levels->GetDataList();
    // Asserted, not expected, so that the loop runs over exactly the eight levels.
    ASSERT_EQ(list.size(), 8U);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->ID, i + 1);
        EXPECT_FALSE(list[i]->Name(EAppLanguage::Chinese).empty());
        EXPECT_FALSE(list[i]->Name(EAppLanguage::English).empty());
        EXPECT_GT(list[i]->Step, 0);
        EXPECT_GT(list[i]->Time, 0);
        // Both limits must rise strictly from level to level; equal neighbours fail. The first
        // level has no predecessor to compare with.
        if (i > 0) {
            EXPECT_GT(list[i]->Step, list[i - 1]->Step);
            EXPECT_GT(list[i]->Time, list[i - 1]->Time);
        }
    }
}

// The parameter is the number at the end of the table names: 1 selects "BigLevelData_1",
// "SmallLevelData_1" and "RuleData_1".
class ShippedGameTablesTest : public ::testing::TestWithParam<int> {};

TEST_P(ShippedGameTablesTest, ChaptersAndLevelsKeepTheirInvariants) {
    const std::string suffix = "_" + std::to_string(GetParam());
    const auto chapters = Built<BigLevelDataConfig>("BigLevelData" + suffix);
    const auto levels = Built<SmallLevelDataConfig>("SmallLevelData" + suffix);
    ASSERT_TRUE(chapters && levels);
    const auto& list = chapters->GetDataList();
    ASSERT_GE(list.size(), 3U);
    std::size_t levelRows = 0;
    for (std::size_t c = 0; c < list.size(); ++c) {
        const BigLevelData& chapter = *list[c];
        const std::uint32_t id = chapter.ID;
        EXPECT_EQ(id, c + 1) << "chapters run 1, 2, 3 ... in order";
        EXPECT_FALSE(chapter.Name(EAppLanguage::Chinese).empty());
        EXPECT_FALSE(chapter.Name(EAppLanguage::English).empty());
        EXPECT_GE(chapter.LevelNum, 20);
        EXPECT_GE(chapter.Deep, 1);
        EXPECT_LE(chapter.Deep, 8);
        // Chapter 1 is open; every later one opens with the last level of
        // the one before.
        const std::uint32_t unlock =
            c == 0 ? 0U : id * 10000U - 10000U + static_cast<std::uint32_t>(list[c - 1]->LevelNum);
        EXPECT_EQ(chapter.UnlockLevel, unlock) << "chapter " << id;
        int signChanges = 0;
        float previous = 0.0F;
        for (std::int32_t n = 1; n <= chapter.LevelNum; ++n) {
            const auto level = levels->GetData(id * 10000U + static_cast<std::uint32_t>(n));
            // Asserts that the numbers 1 to LevelNum have no gap, since each level is looked up by
            // its computed ID.
            ASSERT_NE(level, nullptr) << id * 10000 + n;
            ++levelRows;
            EXPECT_EQ(level->IsBossLevel(), n % 10 == 0) << level->ID;
            EXPECT_LE(std::abs(level->OffsetX), 220.0F) << level->ID;
            EXPECT_FALSE(level->Name(EAppLanguage::Chinese).empty());
            EXPECT_FALSE(level->Name(EAppLanguage::English).empty());
            // Counts changes between offsets above zero and the rest, with zero in the second
            // group. Offsets 50, -30, 0, 40 give two changes, at -30 and at 40. The first level is
            // left out because previous holds no real offset yet.
            if (n > 1 && (level->OffsetX > 0.0F) != (previous > 0.0F)) {
                ++signChanges;
            }
            previous = level->OffsetX;
        }
        EXPECT_GE(signChanges, 3) << "the path winds from side to side in chapter " << id;
    }
    // The loop counted just the levels reached through a chapter; a higher table count means rows
    // with an ID that no chapter covers.
    EXPECT_EQ(levels->Count(), levelRows) << "no level outside a chapter";
}

// Each rule page has its text in both languages and the names of its two
// pictures; the table names them once they are drawn.
TEST_P(ShippedGameTablesTest, RulePagesHaveTheirTextsAndPictureNames) {
    const auto rules = Built<RuleDataConfig>("RuleData_" + std::to_string(GetParam()));
    ASSERT_NE(rules, nullptr);
    // The source file is keyed by the game number as a string, and each entry lists the pages in
    // the same order as the table, so the two are compared index by index.
    const auto texts = nlohmann::json::parse(test::ReadText(
        test::ShippedTableSources() / "rules/RuleTexts.json"))[std::to_string(GetParam())];
    ASSERT_GE(rules->Count(), 4U);
    // Has to hold before the loop, which indexes the texts by the table's row number.
    ASSERT_EQ(texts.size(), rules->Count());
    std::set<std::string> pictures;
    for (std::size_t i = 0; i < rules->Count(); ++i) {
        const auto& rule = rules->GetDataList()[i];
        const auto& text = texts[i];
        SCOPED_TRACE(rule->ID);
        EXPECT_EQ(text["ID"], rule->ID);
        EXPECT_FALSE(rule->Name(EAppLanguage::Chinese).empty());
        EXPECT_FALSE(rule->Name(EAppLanguage::English).empty());
        EXPECT_EQ(text["titleCN"], rule->Name(EAppLanguage::Chinese));
        EXPECT_EQ(text["titleEN"], rule->Name(EAppLanguage::English));
        EXPECT_FALSE(text["CN"].get<std::string>().empty());
        EXPECT_FALSE(text["EN"].get<std::string>().empty());
        EXPECT_FALSE(text["boardShows"].get<std::string>().empty());
        // Both kinds of picture go into one set, so a name may not return on another page, nor
        // serve as text picture and board at once.
        EXPECT_TRUE(pictures.insert(text["picture"].get<std::string>()).second);
        EXPECT_TRUE(pictures.insert(text["board"].get<std::string>()).second);
        // An empty name is accepted; one that is filled in must match the source.
        if (!rule->WordID.empty()) {
            EXPECT_EQ(rule->WordID, text["picture"]);
        }
        if (!rule->ChessboardID.empty()) {
            EXPECT_EQ(rule->ChessboardID, text["board"]);
        }
    }
}

// Runs each TEST_P above once per game. A further game number here needs its chapter, level and
// rule tables in the build and its entry in the rule texts.
INSTANTIATE_TEST_SUITE_P(BothGames, ShippedGameTablesTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace qipan
