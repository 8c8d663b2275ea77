/*
 * Takes level layouts to disk and back through ChessMapFile, and checks which level ids, saves and
 * files are refused. Each test that touches the disk creates a TempDataFolder first, because the
 * paths ChessMapFile builds are expected inside that folder, under EditorLevels. Save answers with
 * an optional error text, where no value means success, while Load returns null and puts its
 * reason in the caller's string. Broken files are written as raw text, past Save, so that Load
 * alone has to catch them.
 */
#include "data/ChessMapFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/TempDataFolder.h"

namespace qipan {
namespace {

// nForbindenClear is left unset on purpose: the round trip then covers an empty list next to
// filled ones.
ChessMapData Layout() {
    ChessMapData data;
    data.ID = 20003;
    data.Step = 4;
    data.Time = 90;
    data.AILevelID = 5;
    data.isForbiden = true;
    data.PlayerType = ChessType::White;
    data.ChessData = {{7, 7}, {7, 8}, {8, 8}};
    data.forbindenClear = {{9, 9}};
    return data;
}

// The folder is created first because nothing has been saved there yet. The stream is a temporary,
// so it is flushed and closed when the statement ends, before a Load can read the file.
void Write(std::uint32_t id, const std::string& text) {
    const auto path = ChessMapFile::PathFor(id);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST(ChessMapFile, LevelIdsAreChapterAndLevelDigitsOnly) {
    const struct {
        const char* text;
        std::optional<std::uint32_t> id;
    } cases[] = {
        {"10001", 10001U},           {"20003", 20003U},          {"99999999", 99999999U},
        {"", std::nullopt},          {"0", std::nullopt},        {"9999", std::nullopt},
        {"10000", std::nullopt},     {"-10001", std::nullopt},   {"+10001", std::nullopt},
        {"1e5", std::nullopt},       {"../10001", std::nullopt}, {"10001 ", std::nullopt},
        {"100000000", std::nullopt}, {"１0001", std::nullopt},
    };
    // The accepted range is tested at both ends: 10001 passes but 10000 has no level digits above
    // zero, and eight digits pass but nine do not. The quotes in the message make a trailing space
    // visible.
    for (const auto& c : cases) {
        EXPECT_EQ(ChessMapFile::ParseLevelId(c.text), c.id) << '"' << c.text << '"';
    }
}

TEST(ChessMapFile, TheFileIsNamedFromTheNumberInTheDataFolder) {
    test::TempDataFolder folder;
    EXPECT_EQ(ChessMapFile::PathFor(10001), folder.Path() / "EditorLevels" / "10001.json");
}

TEST(ChessMapFile, ASavedLayoutReadsBackTheSame) {
    test::TempDataFolder folder;
    const ChessMapData data = Layout();
    ASSERT_EQ(ChessMapFile::Save(data), std::nullopt);
    std::string error;
    const auto back = ChessMapFile::Load(20003, error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(back->ID, data.ID);
    EXPECT_EQ(back->Step, data.Step);
    EXPECT_EQ(back->Time, data.Time);
    EXPECT_EQ(back->AILevelID, data.AILevelID);
    EXPECT_EQ(back->isForbiden, data.isForbiden);
    EXPECT_EQ(back->PlayerType, data.PlayerType);
    EXPECT_EQ(back->ChessData, data.ChessData);
    EXPECT_EQ(back->forbindenClear, data.forbindenClear);
    EXPECT_TRUE(back->nForbindenClear.empty());
    // A second save replaces the first and leaves no temporary file.
    ChessMapData changed = data;
    changed.Step = 6;
    ASSERT_EQ(ChessMapFile::Save(changed), std::nullopt);
    EXPECT_EQ(ChessMapFile::Load(20003, error)->Step, 6);
    // Counting directory entries, not looking for one name, catches a leftover file whatever it is
    // called.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "EditorLevels"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(ChessMapFile, ASaveOfNoLevelIdIsRefused) {
    test::TempDataFolder folder;
    ChessMapData data = Layout();
    data.ID = 7;
    // The id 7 has no chapter digits. The error must name it, and no 7.json may be left behind.
    const auto error = ChessMapFile::Save(data);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("level ID 7"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "EditorLevels" / "7.json"));
}

TEST(ChessMapFile, BrokenFilesAreRefusedNamingTheFault) {
    test::TempDataFolder folder;
    const struct {
        const char* text;
        const char* names;
    } cases[] = {
        {"{\"ID\": 20003, \"ChessData\": [[7, 7], [7", "EditorLevels/20003.json"},
        {"[1, 2]", "not an object"},
        {"{\"ID\": 20004}", "ID 20004 is not level 20003"},
        {"{\"ID\": 20003, \"ChessData\": [[7, 15]]}", "off the board (7, 15)"},
        {"{\"ID\": 20003, \"ChessData\": [[7, 7], [7, 7]]}", "two stones on (7, 7)"},
        {"{\"ID\": 20003, \"ChessData\": [[7]]}", "not [x, y]"},
        {"{\"ID\": 20003, \"Step\": -1}", "Step is negative"},
        {"{\"ID\": 20003, \"PlayerType\": 3}", "not Black or White"},
        {"{\"ID\": 20003, \"Time\": \"long\"}", "EditorLevels/20003.json"},
    };
    // Each case overwrites the same file, so the expected level stays 20003 throughout.
    // Coordinates run from 0 to 14, which makes (7, 15) the first point past the edge.
    for (const auto& c : cases) {
        Write(20003, c.text);
        std::string error;
        EXPECT_EQ(ChessMapFile::Load(20003, error), nullptr) << c.text;
        EXPECT_NE(error.find(c.names), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(ChessMapFile, AMissingOrOversizedFileIsRefused) {
    test::TempDataFolder folder;
    std::string error;
    EXPECT_EQ(ChessMapFile::Load(10001, error), nullptr);
    EXPECT_EQ(error, "no layout file EditorLevels/10001.json");
    // One byte over the limit. Blanks alone are not valid JSON either, so the text "larger than"
    // shows that the size was the reason.
    Write(10001, std::string(ChessMapFile::kMaxBytes + 1, ' '));
    EXPECT_EQ(ChessMapFile::Load(10001, error), nullptr);
    EXPECT_NE(error.find("larger than"), std::string::npos);
}

}  // namespace
}  // namespace qipan
