/*
 * Exercises the way from chapter and level to a puzzle record: the layout path is formed, the
 * bytes are fetched through the resource manager and the JSON becomes a record for one of the two
 * games. The parse functions are tested directly on text, where a refusal means a null result and
 * an error that names the fault. The loading tests go through a fake asset source instead, which
 * serves the bytes a test adds and counts the loads.
 */
#include "data/ChessMapLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Main.h"
#include "media/ResourceManager.h"
#include "platform/core/Scene.h"
#include "platform/time/DrivenClock.h"
#include "support/FakeAssetSource.h"
#include "support/LogCapture.h"

namespace qipan {
namespace {

struct PathCase {
    std::uint32_t chapter;
    std::uint32_t level;
    GameType game;
    std::string path;
};

class LayoutPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(LayoutPaths, ChapterAndLevelInDecimal) {
    EXPECT_EQ(ChessMapLoader::LayoutPath(GetParam().chapter, GetParam().level, GetParam().game),
              GetParam().path);
}

// Chapter and level are written without padding, and the two games differ just in the folder. The
// Null game has no folder, so its path is empty.
INSTANTIATE_TEST_SUITE_P(Table, LayoutPaths,
                         ::testing::Values(PathCase{1, 3, GameType::Gomoku, "Levels/1/3"},
                                           PathCase{2, 15, GameType::CnChess, "CnLevels/2/15"},
                                           PathCase{12, 120, GameType::Gomoku, "Levels/12/120"},
                                           PathCase{1, 1, GameType::Null, ""}));

TEST(ChessMapLoader, ReadsEveryGomokuField) {
    std::string error;
    const auto data = ChessMapLoader::ParseGomoku(
        R"({"isForbiden":true,"ID":10003,"Step":4,"Time":90,"AILevelID":3,"PlayerType":2,
            "chessTypeList":[1,0,1],"ChessData":[[7,7],[8,8],[6,8]],
            "nForbindenClear":[[5,9],[4,10],[9,5]],"forbindenClear":[[1,2]]})",
        error);
    ASSERT_NE(data, nullptr) << error;
    EXPECT_TRUE(data->isForbiden);
    EXPECT_EQ(data->ID, 10003U);
    EXPECT_EQ(data->Step, 4);
    EXPECT_EQ(data->Time, 90);
    EXPECT_EQ(data->AILevelID, 3U);
    // The number 2 in the text is White and 1 is Black; 3 is refused, as the table of bad records
    // shows.
    EXPECT_EQ(data->PlayerType, ChessType::White);
    EXPECT_EQ(data->chessTypeList, (std::vector<std::int32_t>{1, 0, 1}));
    ASSERT_EQ(data->ChessData.size(), 3U);
    EXPECT_EQ(data->ChessData[2], (platform::Vector2Int{6, 8}));
    EXPECT_EQ(data->nForbindenClear.size(), 3U);
    EXPECT_EQ(data->forbindenClear, (std::vector<platform::Vector2Int>{{1, 2}}));
}

TEST(ChessMapLoader, ReadsEveryChineseChessField) {
    std::string error;
    const auto data = ChessMapLoader::ParseCnChess(
        R"({"ID":20015,"AILevelID":5,"chessFen":"4k4/9/9/9/9/9/9/9/9/4K4 w - - 0 1",
            "PlayerType":1,"tipsData":[[8,9],[8,0]]})",
        error);
    ASSERT_NE(data, nullptr) << error;
    EXPECT_EQ(data->ID, 20015U);
    EXPECT_EQ(data->AILevelID, 5U);
    EXPECT_EQ(data->chessFen, "4k4/9/9/9/9/9/9/9/9/4K4 w - - 0 1");
    EXPECT_EQ(data->PlayerType, ChessType::Black);
    EXPECT_EQ(data->tipsData, (std::vector<platform::Vector2Int>{{8, 9}, {8, 0}}));
}

struct BadRecord {
    std::string name;
    std::string text;
    std::string fault;  // part of the error
};

class RefusedGomokuRecords : public ::testing::TestWithParam<BadRecord> {};

// Looks for a part of the message, so the rest of its wording may change. The part still tells one
// cause from another, which a bare null result could not.
TEST_P(RefusedGomokuRecords, NamesTheFault) {
    std::string error;
    EXPECT_EQ(ChessMapLoader::ParseGomoku(GetParam().text, error), nullptr);
    EXPECT_NE(error.find(GetParam().fault), std::string::npos) << error;
}

// Column 15 is the first one off the 15 by 15 board, whose indices run from 0 to 14. The function
// at the end turns each case's name into part of the test's name, so the names must be unique and
// hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedGomokuRecords,
    ::testing::Values(BadRecord{"NotJson", "{\"ID\":", "parse"},
                      BadRecord{"NotAnObject", "[1,2]", "not an object"},
                      BadRecord{"OffTheBoard", R"({"ChessData":[[15,0]]})", "off the board"},
                      BadRecord{"NegativePoint", R"({"nForbindenClear":[[-1,3]]})",
                                "off the board"},
                      BadRecord{"PointNotAPair", R"({"ChessData":[[1,2,3]]})", "[x, y]"},
                      BadRecord{"ListNotAList", R"({"forbindenClear":7})", "not a list"},
                      BadRecord{"WrongSide", R"({"PlayerType":3})", "not Black or White"},
                      BadRecord{"WrongKind", R"({"Step":"four"})", "type"}),
    [](const auto& info) { return info.param.name; });

// Columns run from 0 to 8 and rows from 0 to 9: x = 9 is one too far, while (8, 9) is the last
// corner and still accepted.
TEST(ChessMapLoader, RefusesAChineseChessPointOffTheNineByTenBoard) {
    std::string error;
    EXPECT_EQ(ChessMapLoader::ParseCnChess(R"({"tipsData":[[9,0]]})", error), nullptr);
    EXPECT_NE(ChessMapLoader::ParseCnChess(R"({"tipsData":[[8,9]]})", error), nullptr);
}

class ChessMapLoaderResources : public ::testing::Test {
protected:
    void SetUp() override {
        scene.CreateObject("Main")->AddComponent<Main>()->SetEnabled(false);
        // The manager and the fixture share one source, so bytes that a test adds later are still
        // found and the loads can be counted.
        ResourceManager::Instance()->SetAssetSource(source);
    }

    // clock stands before scene because the scene is built on it, and members are built in the
    // order of their declaration.
    platform::DrivenClock clock;
    platform::Scene scene{clock};
    std::shared_ptr<test::FakeAssetSource> source = std::make_shared<test::FakeAssetSource>();
};

TEST_F(ChessMapLoaderResources, LoadsTheGamesLayoutByPath) {
    source->AddBytes("CnLevels/2/15", R"({"ID":20015,"chessFen":"x","PlayerType":2})");
    const ChessMapRecord record = ChessMapLoader::LoadChessMapData(2, 15, GameType::CnChess);
    ASSERT_NE(record.cnChess, nullptr);
    EXPECT_EQ(record.gomoku, nullptr);
    EXPECT_EQ(record.cnChess->ID, 20015U);
    EXPECT_EQ(source->Loads("CnLevels/2/15"), 1);
}

TEST_F(ChessMapLoaderResources, NullGameTouchesNoResource) {
    EXPECT_TRUE(ChessMapLoader::LoadChessMapData(1, 1, GameType::Null).Empty());
    EXPECT_EQ(source->Loads("Levels/1/1"), 0);
    EXPECT_EQ(source->Loads("CnLevels/1/1"), 0);
}

// Level 2 has no bytes at all, level 4 has bytes with a point off the board; the caller gets the
// same empty record for both.
TEST_F(ChessMapLoaderResources, MissingAndRefusedLayoutsGiveNone) {
    test::LogCapture log;
    EXPECT_TRUE(ChessMapLoader::LoadChessMapData(1, 2, GameType::Gomoku).Empty());
    source->AddBytes("Levels/1/4", R"({"ChessData":[[20,20]]})");
    EXPECT_TRUE(ChessMapLoader::LoadChessMapData(1, 4, GameType::Gomoku).Empty());
    bool named = false;
    // Searches all captured errors, as the missing layout before this one may have logged its own.
    for (const std::string& line : log.Errors()) {
        named = named || line.find(
                             "Puzzle layout Levels/1/4 refused: ChessData holds a point "
                             "off the board (20, 20)") != std::string::npos;
    }
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace qipan
