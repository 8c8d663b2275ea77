/*
 * Tests the binary stream reader, and the table reader on top of it, from three sides. Real
 * fixture files must give the expected rows and column types, and every shortened copy of them
 * must be refused. Small hand-made streams, built by Stream and judged through the message ErrorOf
 * returns, each break one rule or use a record kind the tables lack. Last, the stored fuzzing
 * inputs may read or fail, but only with an NrbfError. Error offsets count from the start of the
 * whole stream, header included.
 */
#include "nrbf/NrbfReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Config/TableReader.h"
#include "ConfigTestFiles.h"
#include "TableDump.h"
#include "nrbf/NrbfError.h"

namespace qipan {
namespace {

using nrbf::NrbfError;
using ::testing::HasSubstr;

// Goes through TableReader and the JSON dump, so a failure in a test using it may come from the
// stream reader, the table layer or the dump.
nlohmann::ordered_json Rows(const std::string& fixture) {
    const TableData table = TableReader::Read(test::ReadBytes(test::ConfigFixtures() / fixture));
    return tables::TableDump::ToJson(table);
}

// The rows the fixtures' README lists, column by column.
TEST(NrbfReaderTest, ReadsEveryFixtureAsItsReadmeListsIt) {
    struct Case {
        const char* fixture;
        const char* className;
        const char* rows;
    };
    // In these raw strings the JSON text \\n is a backslash followed by the letter n, so the
    // reader must hand such cells on without turning them into line breaks. The rows also keep
    // null and "" apart (des of 16 and 29), and RuleData_2 covers a table without rows.
    const Case cases[] = {
        {"AILevelData", "Assets.Config.AILevelDataConfig",
         R"([{"ID":1,"NameCn":"入门","NameEn":"Novice","Step":30,"Time":300},
             {"ID":2,"NameCn":"初级","NameEn":"Beginner","Step":40,"Time":420},
             {"ID":3,"NameCn":"中级","NameEn":"Intermediate","Step":50,"Time":600}])"},
        {"ConstStringData", "Assets.Config.ConstStringDataConfig",
         R"([{"ID":15,"CN":"确定","EN":"OK","des":"button"},
             {"ID":16,"CN":"取消","EN":"Cancel","des":null},
             {"ID":28,"CN":"电脑思考中\\n请稍候","EN":"Thinking.../nPlease wait","des":"wait hint"},
             {"ID":29,"CN":"","EN":"","des":""}])"},
        {"BigLevelData_1", "Assets.Config.BigLevelDataConfig",
         R"([{"ID":1,"NameCN":"初出茅庐","NameEN":"First Steps","UnlockLevel":0,"LevelNum":3,"Deep":2},
             {"ID":2,"NameCN":"渐入佳境","NameEN":"Getting Better","UnlockLevel":10003,"LevelNum":2,"Deep":4}])"},
        {"SmallLevelData_1", "Assets.Config.SmallLevelDataConfig",
         R"([{"ID":10001,"NameCN":"第1关","NameEN":"Level 1","DataID":1,"IsBoss":0,"OffsetX":-120.5},
             {"ID":10002,"NameCN":"第2关","NameEN":"Level 2","DataID":2,"IsBoss":0,"OffsetX":0.0},
             {"ID":10003,"NameCN":"第3关","NameEN":"Level 3","DataID":3,"IsBoss":1,"OffsetX":96.25},
             {"ID":20001,"NameCN":"第1关","NameEN":"Level 1","DataID":1,"IsBoss":0,"OffsetX":-120.5},
             {"ID":20002,"NameCN":"第2关","NameEN":"Level 2","DataID":2,"IsBoss":0,"OffsetX":0.0}])"},
        {"RuleData_1", "Assets.Config.RuleDataConfig",
         R"([{"ID":1,"NameCN":"基本规则","NameEN":"Basic rules","WordID":"rule_word_1","ChessboardID":"rule_board_1"},
             {"ID":2,"NameCN":"禁手","NameEN":"Forbidden moves","WordID":"rule_word_2","ChessboardID":null}])"},
        {"RuleData_2", "Assets.Config.RuleDataConfig", "[]"},
        {"TestConfigData", "Assets.Config.TestConfigDataConfig",
         R"([{"ID":7,"Name":"sample","Content":"line one\\nline two"}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const auto dump = Rows(c.fixture);
        EXPECT_EQ(dump["class"], c.className);
        // Both sides are parsed into nlohmann::json, which sorts object keys, so the order of the
        // columns does not matter here, while the order of the rows still does.
        EXPECT_EQ(nlohmann::json::parse(dump["rows"].dump()), nlohmann::json::parse(c.rows));
    }
}

// The JSON comparison above cannot see these types: an unsigned ID and a signed IsBoss both
// compare as plain numbers. Hence this test looks at the table cells themselves.
TEST(NrbfReaderTest, KeepsTheStoredTypesOfTheColumns) {
    const TableData table =
        TableReader::Read(test::ReadBytes(test::ConfigFixtures() / "SmallLevelData_1"));
    // Must stop the test on failure, because the third row is taken by index next.
    ASSERT_EQ(table.rows.size(), 5U);
    const TableRow& row = table.rows[2];
    EXPECT_EQ(row.key, 10003U);
    EXPECT_EQ(row.className, "Assets.Config.SmallLevelData");
    EXPECT_TRUE(row.Find("ID")->Is(nrbf::PrimitiveType::UInt32));
    EXPECT_TRUE(row.Find("IsBoss")->Is(nrbf::PrimitiveType::Int32));
    EXPECT_TRUE(row.Find("OffsetX")->Is(nrbf::PrimitiveType::Single));
    EXPECT_TRUE(row.Find("NameCN")->Is(nrbf::PrimitiveType::String));
}

// Every prefix of a real stream is refused with an offset inside the data.
TEST(NrbfReaderTest, EveryTruncationIsAnErrorWithAnOffsetInsideTheData) {
    for (const std::string& name : test::FixtureNames()) {
        const std::vector<std::uint8_t> bytes = test::ReadBytes(test::ConfigFixtures() / name);
        // ReadBytes gives an empty vector for a file it cannot open; without this check the loop
        // below would run zero times and the test would pass.
        ASSERT_FALSE(bytes.empty());
        // Starts with the empty input and stops one byte short of the full file, which is valid.
        // Each prefix is read from its beginning, so the time grows with the square of the
        // fixture's size; keep fixtures small.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            const std::span<const std::uint8_t> prefix(bytes.data(), length);
            try {
                TableReader::Read(prefix);
                ADD_FAILURE() << name << " read from its first " << length << " bytes";
            } catch (const NrbfError& error) {
                // An offset equal to the length is allowed: it is where the first missing byte
                // would have been.
                EXPECT_LE(error.Offset(), length) << name << " cut at " << length;
            }
        }
    }
}

// A small stream: header, a system class "T" with the given members
// (with type information) and their value bytes, then the end record.
std::vector<std::uint8_t> Stream(const std::vector<std::uint8_t>& body) {
    // Only the 17 header bytes are added here; the body brings all its records, including the
    // closing 11. The header names object 1 as the root, so a body needs an object with id 1 to be
    // complete. The first body byte is at offset 17, which the byte numbers in the expected
    // messages build on.
    std::vector<std::uint8_t> bytes{0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
    bytes.reserve(bytes.size() + body.size());
    for (const std::uint8_t byte : body) {
        bytes.push_back(byte);
    }
    return bytes;
}

// Gives the error's description, or "no error" when the stream is accepted. That text contains
// none of the expected fragments, so a wrongly accepted stream fails the comparison. Other
// exception types are not caught and fail the test on their own.
std::string ErrorOf(const std::vector<std::uint8_t>& bytes) {
    try {
        nrbf::NrbfReader::Read(bytes);
    } catch (const NrbfError& error) {
        return error.Describe();
    }
    return "no error";
}

TEST(NrbfReaderTest, RefusesHugeLengthsWithoutAllocatingThem) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> body;
        const char* message;
    };
    // No body is longer than 23 bytes, so a count in the millions can never be backed by data and
    // has to be refused from the number alone. In the rank 2 case, 65536 x 65536 is 2^32, which
    // becomes 0 in 32 bits; the product must be formed in a wider type or checked before
    // multiplying.
    const Case cases[] = {
        // BinaryObjectString id 1 with a length of 2^31 - 1.
        {"string length", {6, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x07}, "string length"},
        // A length prefix of six bytes.
        {"length prefix", {6, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, "31 bits"},
        // SystemClassWithMembers id 1, name "T", 0x7FFFFFFF members.
        {"member count", {2, 1, 0, 0, 0, 1, 'T', 0xFF, 0xFF, 0xFF, 0x7F}, "member count"},
        // ArraySinglePrimitive id 1 of 0x7FFFFFFF Int32 items.
        {"primitive array", {15, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 8}, "more than"},
        // ArraySingleObject id 1 of 2^18 items given as one run of nulls
        // (allowed) and then a second array that overflows the budget.
        {"array budget",
         {16, 1, 0, 0, 0, 0, 0, 4, 0, 14, 0, 0, 4, 0, 16, 2, 0, 0, 0, 1, 0, 0, 0},
         "more than"},
        // BinaryArray id 1 of rank 2 with 65536 x 65536 items.
        {"array shape", {7, 1, 0, 0, 0, 2, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 2}, "more than"},
        // A run of 5 nulls in an array of 2.
        {"null run", {16, 1, 0, 0, 0, 2, 0, 0, 0, 13, 5}, "does not fit"},
        {"negative length", {17, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, "negative array length"},
        {"array rank", {7, 1, 0, 0, 0, 0, 0, 0, 0, 0}, "rank"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(ErrorOf(Stream(c.body)), HasSubstr(c.message)) << c.what;
    }
}

TEST(NrbfReaderTest, RefusesMalformedRecords) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> body;
        const char* message;
    };
    // Each body has one defect, and the fragment names it, so a stream refused for another reason
    // still fails. Offsets include the header: the unknown record is the first body byte, 17. In
    // the UTF-8 case one type byte, four id bytes and one length byte come first, so the text
    // starts at 17 + 6 = 23; there 0xC3 needs a continuation byte and 0x28 is none.
    const Case cases[] = {
        {"unknown record", {0x30}, "unexpected record type 48 at byte 17"},
        {"method call", {21}, "unexpected record type 21"},
        {"no end", {6, 1, 0, 0, 0, 0}, "unexpected end of data"},
        {"twice the same id", {6, 1, 0, 0, 0, 0, 6, 1, 0, 0, 0, 0, 11}, "used twice"},
        {"id zero", {6, 0, 0, 0, 0, 0, 11}, "object id 0"},
        {"unknown class", {1, 2, 0, 0, 0, 9, 0, 0, 0, 11}, "unknown class description 9"},
        {"unknown library", {3, 1, 0, 0, 0, 1, 'T', 0, 0, 0, 0, 5, 0, 0, 0, 11}, "library id 5"},
        {"bad utf-8", {6, 1, 0, 0, 0, 2, 0xC3, 0x28, 11}, "UTF-8 at byte 23"},
        {"missing root", {6, 2, 0, 0, 0, 0, 11}, "root object 1 is missing"},
        {"nulls outside an array",
         {2, 1, 0, 0, 0, 1, 'T', 1, 0, 0, 0, 1, 'a', 13, 1, 11},
         "outside an array"},
        {"bad primitive type",
         {4, 1, 0, 0, 0, 1, 'T', 1, 0, 0, 0, 1, 'a', 0, 4, 11},
         "unknown primitive type 4"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(ErrorOf(Stream(c.body)), HasSubstr(c.message)) << c.what;
    }
    EXPECT_THAT(ErrorOf({1, 2, 3}), HasSubstr("header"));
    std::vector<std::uint8_t> version = Stream({11});
    // Byte 9 is the low byte of the major version, after the record type (byte 0), the root id (1
    // to 4) and the header id (5 to 8). The minor version stays 0, hence "2.0".
    version[9] = 2;
    EXPECT_THAT(ErrorOf(version), HasSubstr("version 2.0"));
}

TEST(NrbfReaderTest, NestingIsLimited) {
    // Classes without type information, each holding the next inline.
    std::vector<std::uint8_t> body;
    // The id is written as a single byte with three zero bytes after it, so the loop must not go
    // past 255.
    for (int id = 1; id <= 200; ++id) {
        const std::vector<std::uint8_t> record{
            2, static_cast<std::uint8_t>(id), 0, 0, 0, 1, 'T', 1, 0, 0, 0, 1, 'a'};
        body.insert(body.end(), record.begin(), record.end());
    }
    // A null for the innermost member and then the end record complete the stream, so its depth is
    // the only thing left to refuse.
    body.push_back(10);
    body.push_back(11);
    EXPECT_THAT(ErrorOf(Stream(body)), HasSubstr("nest more than"));
}

TEST(NrbfReaderTest, ReadsTheRecordKindsTablesDoNotUse) {
    // A class without types whose members are an inline primitive, a
    // reference to a string array and a run of nulls inside that array.
    const std::vector<std::uint8_t> body{2,  1, 0, 0, 0, 1, 'T', 2, 0, 0, 0, 1, 'a', 1, 'b',  //
                                         8,  8, 7, 0, 0, 0,             // a = Int32 7
                                         9,  2, 0, 0, 0,                // b -> 2
                                         17, 2, 0, 0, 0, 3, 0,   0, 0,  // string[3]
                                         6,  3, 0, 0, 0, 1, 'x',        //
                                         13, 2,                         // two nulls
                                         11};
    // Member b refers to object 2 before that array appears in the stream, so the reference can
    // only be followed once everything has been read.
    const nrbf::NrbfStream stream = nrbf::NrbfReader::Read(Stream(body));
    const nrbf::NrbfObject* root = stream.Root();
    ASSERT_NE(root, nullptr);
    // The reader holds an Int32 as a 64-bit integer; std::get throws if the variant holds another
    // type.
    EXPECT_EQ(std::get<std::int64_t>(root->Member("a")->data), 7);
    const nrbf::NrbfObject* array = stream.Find(2);
    ASSERT_NE(array, nullptr);
    // Three items come from two records: the string "x" and a single run that stands for two
    // nulls.
    ASSERT_EQ(array->values.size(), 3U);
    EXPECT_EQ(stream.Find(array->values[0].reference)->text, "x");
    EXPECT_TRUE(array->values[1].IsNull());
    EXPECT_TRUE(array->values[2].IsNull());
}

TEST(NrbfReaderTest, TableShapeFaultsNameTheRecord) {
    // The root is a string: not a table.
    EXPECT_THROW(TableReader::Read(Stream({6, 1, 0, 0, 0, 0, 11})), NrbfError);
    // A class root without m_Datas.
    try {
        // The class record is the first one after the header, so the fault is reported at byte 17,
        // where the record begins, and not at the end of its member list.
        TableReader::Read(Stream({2, 1, 0, 0, 0, 1, 'T', 0, 0, 0, 0, 11}));
        ADD_FAILURE();
    } catch (const NrbfError& error) {
        EXPECT_THAT(error.Describe(), HasSubstr("no member m_Datas at byte 17"));
    }
}

}  // namespace
}  // namespace qipan

namespace qipan {
namespace {

// The fuzzing corpus and every input a fuzzer run ever found a fault with
// (tests/Config/regressions): each reads, or fails with an NrbfError.
TEST(NrbfReaderTest, CorpusAndRegressionInputsReadOrFailCleanly) {
    int files = 0;
    for (const char* folder : {"tests/Config/corpus", "tests/Config/regressions"}) {
        const auto path = std::filesystem::path(QIPAN_TEST_SOURCE_DIR) / folder;
        // A missing folder is skipped here; the file count at the end keeps the test from passing
        // with nothing read.
        if (!std::filesystem::is_directory(path)) {
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            ++files;
            const auto bytes = test::ReadBytes(entry.path());
            // Reading without an error is fine too. Anything thrown other than an NrbfError
            // escapes this handler and fails the test.
            try {
                TableReader::Read(bytes);
            } catch (const NrbfError& error) {
                EXPECT_LE(error.Offset(), bytes.size()) << entry.path();
            }
        }
    }
    // A lower bound over both folders together, so new inputs can be added without touching the
    // test.
    EXPECT_GE(files, 8);
}

}  // namespace
}  // namespace qipan
