// Every shipped puzzle layout: it loads, its solution is legal, and the win
// is forced — for Gomoku under both rule settings, over every reply of the
// defender; for Chinese chess by checks, over every defence, and played
// through the engine the game drives, the line ends in the player's mate.
// No two layouts hold the same position.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GomokuMiner.h"
#include "GomokuProof.h"
#include "XiangqiComposer.h"
#include "XiangqiMate.h"
#include "data/ChessMapLoader.h"
#include "xiangqi/core/Engine.h"
#include "xiangqi/core/Position.h"

namespace qipan {
namespace {

namespace fs = std::filesystem;

constexpr int kChapters = 3;
constexpr int kLevels = 20;

// A file that can't be opened yields empty text, not an error, so the per-level tests assert that
// the file exists before reading it.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Chapter 2, level 7 of "Levels" becomes assets/Levels/2/7.json under the source tree, so the
// tests read the assets themselves and no copy in a data folder.
fs::path LayoutFile(const char* folder, int chapter, int level) {
    return fs::path(QIPAN_TEST_SOURCE_DIR) / "assets" / folder / std::to_string(chapter) /
           (std::to_string(level) + ".json");
}

// The order of the points must be kept: the proof gets no colours, only stones in turn, Black
// first.
std::vector<puzzles::GomokuPoint> Pairs(const std::vector<platform::Vector2Int>& points) {
    std::vector<puzzles::GomokuPoint> out;
    for (const auto& p : points) {
        out.emplace_back(p.x, p.y);
    }
    return out;
}

struct Level {
    int chapter;
    int level;
};

// Both numbers count from 1, as the folder and file names do. The list drives the per-level tests
// of both games and the loops that compare layouts.
std::vector<Level> AllLevels() {
    std::vector<Level> levels;
    for (int c = 1; c <= kChapters; ++c) {
        for (int n = 1; n <= kLevels; ++n) {
            levels.push_back({c, n});
        }
    }
    return levels;
}

// GoogleTest accepts only letters, digits and underscores in a parameter name and needs each to be
// unique; chapter 2, level 7 gives Chapter2Level7.
std::string LevelName(const ::testing::TestParamInfo<Level>& info) {
    return "Chapter" + std::to_string(info.param.chapter) + "Level" +
           std::to_string(info.param.level);
}

// ----------------------------------------------------------------- Gomoku

class GomokuLayout : public ::testing::TestWithParam<Level> {};

TEST_P(GomokuLayout, LoadsAndIsAForcedWinUnderBothRules) {
    const auto [chapter, level] = GetParam();
    const fs::path file = LayoutFile("Levels", chapter, level);
    ASSERT_TRUE(fs::exists(file)) << file;
    std::string error;
    const auto layout = ChessMapLoader::ParseGomoku(ReadText(file), error);
    ASSERT_NE(layout, nullptr) << file << ": " << error;
    // The id joins both numbers, so chapter 2, level 7 must hold 20007. A file copied to another
    // place without a new id fails here.
    EXPECT_EQ(layout->ID, static_cast<std::uint32_t>(chapter * 10000 + level));
    // Colours are either left out altogether or given for each stone; a partial list would leave
    // some stones without one.
    EXPECT_TRUE(layout->chessTypeList.empty() ||
                layout->chessTypeList.size() == layout->ChessData.size());
    // The player moves first: the side to move after the stones.
    const ChessType toMove =
        layout->ChessData.size() % 2 == 0 ? ChessType::Black : ChessType::White;
    EXPECT_EQ(layout->PlayerType, toMove);

    const auto stones = Pairs(layout->ChessData);
    puzzles::GomokuProof proof;
    // Each layout carries two winning lines, one for each rule setting, and both start from the
    // same stones. The forbidden-move rule can rule out a Black move that wins without it, so one
    // line can't stand for both.
    for (const bool renju : {false, true}) {
        const auto& line = renju ? layout->forbindenClear : layout->nForbindenClear;
        ASSERT_FALSE(line.empty()) << "rule " << renju;
        const auto verdict = proof.Check(stones, Pairs(line), renju);
        EXPECT_TRUE(verdict.ok) << "rule " << (renju ? "on" : "off") << ": " << verdict.reason;
        // Following the line earns every star.
        const int playerMoves = static_cast<int>(line.size() + 1) / 2;
        // The player makes the first and last move of a line, so 5 points hold (5 + 1) / 2 = 3
        // player moves, and Step must be at least 3.
        EXPECT_GE(layout->Step, playerMoves);
    }
    EXPECT_GE(layout->Time, 30);
}

INSTANTIATE_TEST_SUITE_P(Shipped, GomokuLayout, ::testing::ValuesIn(AllLevels()), LevelName);

TEST(GomokuLayouts, FirstChapterWinsByFoursAndLaterOnesNeedThrees) {
    puzzles::GomokuProof proof;
    for (const Level& l : AllLevels()) {
        std::string error;
        const auto layout =
            ChessMapLoader::ParseGomoku(ReadText(LayoutFile("Levels", l.chapter, l.level)), error);
        ASSERT_NE(layout, nullptr) << error;
        // One proof object serves all the layouts, so the position has to be set anew for each
        // before asking for a line.
        ASSERT_TRUE(proof.SetPosition(Pairs(layout->ChessData), false));
        bool byFours = false;
        const auto line = proof.SolverLine(12, 0, byFours);
        // The comparison works both ways: a first-chapter layout must give a line, and a layout of
        // a later chapter must give none.
        EXPECT_EQ(!line.empty(), l.chapter == 1)
            << "level " << layout->ID
            << (l.chapter == 1 ? " has no win by fours" : " wins by fours");
    }
}

// One test walks all the layouts, since the set has to remember earlier ones. insert reports false
// in second when the shape is already there, and a turned or mirrored copy counts as a repeat.
TEST(GomokuLayouts, NoTwoHoldTheSamePosition) {
    std::set<std::uint64_t> shapes;
    for (const Level& l : AllLevels()) {
        std::string error;
        const auto layout =
            ChessMapLoader::ParseGomoku(ReadText(LayoutFile("Levels", l.chapter, l.level)), error);
        ASSERT_NE(layout, nullptr) << error;
        EXPECT_TRUE(shapes.insert(puzzles::GomokuMiner::Shape(Pairs(layout->ChessData))).second)
            << "level " << layout->ID << " repeats a position (up to symmetry)";
    }
}

// The proof itself refuses what is not forced: a line whose first move
// leaves the defender a way out.
TEST(GomokuProof, RefusesALineTheDefenderEscapes) {
    // Black has an open three on row 7; White stones far away. Extending the
    // three to a closed four on the wrong side is no win.
    const std::vector<puzzles::GomokuPoint> stones = {{6, 7}, {0, 0}, {7, 7},
                                                      {0, 2}, {8, 7}, {14, 14}};
    puzzles::GomokuProof proof;
    // Black holds 6, 7 and 8 on row 7. Playing 9 makes an open four; White can block 10, but 5
    // then completes five from 5 to 9.
    EXPECT_TRUE(proof.Check(stones, {{9, 7}, {10, 7}, {5, 7}}, false).ok);
    // Playing 4 leaves a gap at 5, so White's one reply there stops the five. Black's 9 then makes
    // only 6 to 9, with 5 already taken.
    const auto verdict = proof.Check(stones, {{4, 7}, {5, 7}, {9, 7}}, false);
    EXPECT_FALSE(verdict.ok);
    EXPECT_NE(verdict.reason.find("escapes"), std::string::npos) << verdict.reason;
    EXPECT_FALSE(proof.Check(stones, {{9, 7}, {10, 7}, {9, 9}}, false).ok);  // no five at the end
}

// ----------------------------------------------------------- Chinese chess

qipan::xiangqi::Square InternalSquare(platform::Vector2Int view, bool playerBlack) {
    // Layout points are given as the player sees the board. For a player with the black pieces
    // they must be flipped to match the squares of the position read from the FEN.
    const qipan::xiangqi::Square sq = qipan::xiangqi::MakeSquare(view.x, view.y);
    return playerBlack ? qipan::xiangqi::FlipSquare(sq) : sq;
}

class CnChessLayout : public ::testing::TestWithParam<Level> {};

// Plays the stored line twice: first on a bare Position, where each move's legality, check and
// forced mate are tested, then by clicks on the engine.
TEST_P(CnChessLayout, LoadsAndIsAForcedMateByChecks) {
    const auto [chapter, level] = GetParam();
    const fs::path file = LayoutFile("CnLevels", chapter, level);
    ASSERT_TRUE(fs::exists(file)) << file;
    std::string error;
    const auto layout = ChessMapLoader::ParseCnChess(ReadText(file), error);
    ASSERT_NE(layout, nullptr) << file << ": " << error;
    EXPECT_EQ(layout->ID, static_cast<std::uint32_t>(chapter * 10000 + level));
    EXPECT_GE(layout->AILevelID, 1U);
    EXPECT_LE(layout->AILevelID, 8U);
    ASSERT_FALSE(layout->tipsData.empty());
    // A move takes two points, and the player moves first and last, so the count is 4k + 2. Ten
    // points are five moves, three of them the player's: (10 + 2) / 4 = 3 below.
    ASSERT_EQ(layout->tipsData.size() % 4, 2U) << "pairs of points, the player's move last";

    qipan::xiangqi::Position pos;
    ASSERT_TRUE(pos.SetFen(layout->chessFen)) << layout->chessFen;
    // ChessType has no red: here its White value marks the player who holds the black pieces, as
    // the next check confirms.
    const bool playerBlack = layout->PlayerType == ChessType::White;
    EXPECT_EQ(pos.SideToMove(), playerBlack ? qipan::xiangqi::Black : qipan::xiangqi::Red);
    // The side that is not to move can't stand in check, or its general could simply be taken.
    EXPECT_FALSE(pos.InCheck(qipan::xiangqi::Opposite(pos.SideToMove())));

    // The loop below moves pieces on pos and asks this same object again without passing the new
    // position, so those checks depend on it following pos.
    puzzles::XiangqiMate mate(pos);
    const int moves = static_cast<int>(layout->tipsData.size() + 2) / 4;
    EXPECT_EQ(mate.Distance(moves), moves) << "not the shortest mate";
    // The allowed lengths are 1 to 3 moves in chapter 1, 3 to 5 in chapter 2 and 4 to 5 in chapter
    // 3.
    const int maxMoves = chapter == 1 ? 3 : 5;
    const int minMoves = chapter == 1 ? 1 : chapter == 2 ? 3 : 4;
    EXPECT_GE(moves, minMoves);
    EXPECT_LE(moves, maxMoves);
    for (std::size_t i = 0; i + 1 < layout->tipsData.size(); i += 2) {
        const bool attacker = (i / 2) % 2 == 0;
        const qipan::xiangqi::Move m =
            qipan::xiangqi::EncodeMove(InternalSquare(layout->tipsData[i], playerBlack),
                                       InternalSquare(layout->tipsData[i + 1], playerBlack));
        qipan::xiangqi::MoveList legal;
        pos.GenerateLegal(legal);
        ASSERT_NE(std::find(legal.begin(), legal.end(), m), legal.end()) << "move " << i / 2;
        // Counts the player's moves still to come. With moves = 3, the defender's turns at i = 2
        // and i = 6 give 2 and 1, since the player's move of that pair is already made.
        const int left = moves - static_cast<int>(i / 4) - (attacker ? 0 : 1);
        // Asked before the stored reply is made, so it covers all the defender's replies and not
        // just the one in the line.
        if (!attacker) {
            EXPECT_TRUE(mate.DefenderMated(left)) << "the defence escapes at move " << i / 2;
        }
        pos.MakeMove(m);
        // After MakeMove the turn has passed to the defender, so InCheck without an argument looks
        // at the side just attacked.
        if (attacker) {
            EXPECT_TRUE(pos.InCheck()) << "move " << i / 2 << " gives no check";
        }
    }
    qipan::xiangqi::MoveList replies;
    pos.GenerateLegal(replies);
    // No legal reply is left, and the loop has already seen that the last move gives check, so
    // this is mate and not a mere lack of moves.
    EXPECT_EQ(replies.size, 0) << "the line does not end in mate";

    // Through the engine the game drives, with the player's view of the board.
    qipan::xiangqi::Engine engine;
    engine.Init();
    engine.SetLevel(static_cast<int>(layout->AILevelID));
    // The position goes in one character at a time between load state 0 and load state 1, and the
    // game starts only after that. The cast keeps a character from arriving as a negative number.
    engine.SetLoadLevelState(0);
    for (const char c : layout->chessFen) {
        engine.LoadLevel(static_cast<unsigned char>(c));
    }
    engine.SetLoadLevelState(1);
    engine.Start(static_cast<int>(layout->PlayerType) - 1);
    for (std::size_t i = 0; i + 1 < layout->tipsData.size(); i += 2) {
        // The first click picks the piece and the second its target. The points go in unflipped,
        // as the engine takes the player's view, and the defender's stored moves are clicked in
        // too.
        engine.ClickChess(layout->tipsData[i].x, layout->tipsData[i].y);
        engine.ClickChess(layout->tipsData[i + 1].x, layout->tipsData[i + 1].y);
        ASSERT_EQ(engine.CanMove(), 1) << "the engine refused move " << i / 2;
        // The last move is left out because the game must be over by then; every earlier one must
        // leave it running.
        if (i + 2 < layout->tipsData.size()) {
            ASSERT_EQ(engine.GetMessageType(), qipan::xiangqi::kPlayOn);
        }
    }
    EXPECT_EQ(engine.GetMessageType(), qipan::xiangqi::kPlayerMates);
}

INSTANTIATE_TEST_SUITE_P(Shipped, CnChessLayout, ::testing::ValuesIn(AllLevels()), LevelName);

TEST(CnChessLayouts, NoTwoHoldTheSamePosition) {
    std::set<std::string> placements;
    for (const Level& l : AllLevels()) {
        std::string error;
        const auto layout = ChessMapLoader::ParseCnChess(
            ReadText(LayoutFile("CnLevels", l.chapter, l.level)), error);
        ASSERT_NE(layout, nullptr) << error;
        // The set compares what Placement draws from the FEN, not the whole FEN text.
        EXPECT_TRUE(placements.insert(puzzles::XiangqiComposer::Placement(layout->chessFen)).second)
            << "level " << layout->ID << " repeats a position";
    }
}

}  // namespace
}  // namespace qipan
