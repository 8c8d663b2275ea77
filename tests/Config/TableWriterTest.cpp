/*
 * Checks both halves of the table build: TableSource::Parse turns JSON text into a schema and
 * rows, and TableWriter::Write turns those into bytes. The bytes are compared with stored files
 * and also read back through TableReader, so a mistake shared by parser and writer can still show.
 * The remaining tests feed small literals to the bucket-count rule, the parser's error messages
 * and the resource-name rule.
 */
#include "TableWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Config/TableReader.h"
#include "ConfigTestFiles.h"
#include "TableDump.h"
#include "TableSource.h"

namespace qipan {
namespace {

using ::testing::HasSubstr;

// The file name without its extension becomes the resource name, and that name selects the schema,
// so renaming a source can change how it is parsed.
tables::TableSource Source(const std::filesystem::path& file) {
    return tables::TableSource::Parse(file.stem().string(), test::ReadText(file));
}

// The writer makes, from the fixtures' rows, the very bytes the .NET
// formatter wrote.
TEST(TableWriterTest, WritesTheFixturesByteForByte) {
    for (const std::string& name : test::FixtureNames()) {
        SCOPED_TRACE(name);
        const auto source = Source(test::ConfigFixtureSources() / (name + ".json"));
        EXPECT_EQ(tables::TableWriter::Write(*source.schema, source.rows),
                  test::ReadBytes(test::ConfigFixtures() / name));
    }
}

// Every shipped source reads back, through the reader, as the rows it holds.
TEST(TableWriterTest, ShippedTablesReadBackAsTheirSources) {
    int tablesSeen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(test::ShippedTableSources())) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        // Counted so that an empty folder fails the test instead of passing with no table checked.
        ++tablesSeen;
        const auto source = Source(entry.path());
        const auto bytes = tables::TableWriter::Write(*source.schema, source.rows);
        const auto dump = tables::TableDump::ToJson(TableReader::Read(bytes));
        EXPECT_EQ(dump["class"], source.schema->TableClassName());
        // Parsed again straight from the file, independent of TableSource, so a value that Parse
        // lost or changed would differ here.
        const auto written = nlohmann::json::parse(test::ReadText(entry.path()))["rows"];
        EXPECT_EQ(nlohmann::json::parse(dump["rows"].dump()), written);
        // The build wrote the same bytes.
        EXPECT_EQ(test::ReadBytes(test::BuiltTables() / entry.path().stem()), bytes);
    }
    EXPECT_EQ(tablesSeen, 8);
}

// A full dictionary grows to the first size in .NET's prime list that is at least double the old
// one. Three rows fit 3 buckets; the fourth doubles to 6, giving 7; the eighth doubles to 14,
// giving 17. For 60 rows the chain goes on through 37 to 89.
TEST(TableWriterTest, HashSizeFollowsTheDictionaryGrowth) {
    struct Case {
        std::size_t rows;
        std::int32_t buckets;
    };
    for (const Case c : {Case{0, 0}, Case{1, 3}, Case{3, 3}, Case{4, 7}, Case{7, 7}, Case{8, 17},
                         Case{60, 89}, Case{90, 197}, Case{1000, 1931}}) {
        EXPECT_EQ(tables::TableWriter::HashSize(c.rows), c.buckets) << c.rows << " rows";
    }
}

TEST(TableWriterTest, SourceFaultsNameTheRowAndColumn) {
    struct Case {
        const char* resource;
        const char* json;
        const char* message;
    };
    // Rows count from 1, so the second row with ID 1 is reported as row 2. 1e300 is a valid double
    // but beyond a float, and 3000000000 exceeds 2147483647.
    const Case cases[] = {
        {"NoSuchData", R"({"rows":[]})", "no table has the row class NoSuchData"},
        {"TestConfigData", R"({"rows":[{"ID":1,"Name":"a"}]})", "row 1: column Content is missing"},
        {"TestConfigData", R"({"rows":[{"ID":-1,"Name":"a","Content":""}]})",
         "column ID: not a whole"},
        {"TestConfigData", R"({"rows":[{"ID":1,"Name":2,"Content":""}]})",
         "column Name: not a text"},
        {"TestConfigData", R"({"rows":[{"ID":1,"Name":"a","Content":"","X":1}]})",
         "unknown column X"},
        {"TestConfigData",
         R"({"rows":[{"ID":1,"Name":"a","Content":""},{"ID":1,"Name":"b","Content":""}]})",
         "row 2: ID 1 is used twice"},
        {"SmallLevelData_1",
         R"({"rows":[{"ID":1,"NameCN":"","NameEN":"","DataID":1,"IsBoss":0,"OffsetX":1e300}]})",
         "32-bit float"},
        {"AILevelData", R"({"rows":[{"ID":1,"NameCn":"","NameEn":"","Step":3000000000,"Time":1}]})",
         "column Step: not a 32-bit"},
        {"AILevelData", R"({"rows":[)", "parse error"},
    };
    for (const Case& c : cases) {
        // The JSON library's own parse exception is not a std::runtime_error, so the cut-off text
        // passes only if Parse converts it.
        try {
            tables::TableSource::Parse(c.resource, c.json);
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.json;
        }
    }
}

// A numeric suffix is cut off, while a letter or nothing after the underscore leaves the name
// whole.
TEST(TableWriterTest, RowClassComesFromTheResourceName) {
    EXPECT_EQ(tables::TableSource::RowClassOf("BigLevelData_1"), "BigLevelData");
    EXPECT_EQ(tables::TableSource::RowClassOf("ConstStringData"), "ConstStringData");
    EXPECT_EQ(tables::TableSource::RowClassOf("A_b"), "A_b");
    EXPECT_EQ(tables::TableSource::RowClassOf("A_"), "A_");
}

}  // namespace
}  // namespace qipan
