/*
 * Checks when a Game ends and who is to blame: repetition, the quiet-move limit, bare material,
 * mate and having no legal move. Each test sets a FEN, plays moves written as text and reads
 * Status, which must change exactly at the deciding ply. Repetition cases run a second time with
 * board and colours mirrored, so that a rule working for one side only is caught. The remaining
 * tests cover undo, refused moves and the list of moves that would lose by repetition.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "TestPositions.h"
#include "xiangqi/core/Game.h"

namespace {

using qipan::xiangqi::GameStatus;
using xqtest::MirrorFen;
using xqtest::MirrorMove;
using xqtest::PlayAll;

// A cycle of four plies played twice makes the starting position occur three times: at ply 0, 4
// and 8.
std::vector<std::string> Twice(const std::vector<std::string>& cycle) {
    std::vector<std::string> out = cycle;
    out.insert(out.end(), cycle.begin(), cycle.end());
    return out;
}

// The moves must be mirrored together with the FEN, or they would not fit the turned board.
std::vector<std::string> Mirrored(const std::vector<std::string>& moves) {
    std::vector<std::string> out;
    for (const auto& m : moves) {
        out.push_back(MirrorMove(m));
    }
    return out;
}

struct RepetitionCase {
    const char* name;
    const char* fen;
    std::vector<std::string> cycle;  // four plies back to the start position
    GameStatus verdict;              // at the third occurrence
};

void PrintTo(const RepetitionCase& c, std::ostream* os) {
    *os << c.name;
}

// In the chase cases the chariot attacks the cannon along rank 6, then along rank 7. When both
// sides chase, the black cannon also aims at the horse on b0 over its soldier on b2, so neither
// side is blamed. In the last case the chariot on b9 protects the cannon on both squares.
const RepetitionCase kRepetitions[] = {
    {"red checks with every move",
     "3k5/R8/9/9/9/9/9/9/9/5K3 w",
     {"a8a9", "d9d8", "a9a8", "d8d9"},
     GameStatus::RedLosesPerpetual},
    {"red chases the same unprotected cannon",
     "4k4/9/8R/1c7/9/9/9/9/9/3K5 w",
     {"i7i6", "b6b7", "i6i7", "b7b6"},
     GameStatus::RedLosesPerpetual},
    {"both sides chase",
     "4k4/9/8R/1c7/9/9/9/1p7/9/1N1K5 w",
     {"i7i6", "b6b7", "i6i7", "b7b6"},
     GameStatus::RepetitionDraw},
    {"neither side checks or chases",
     "1n2k4/9/9/9/9/9/9/9/9/1N1K5 w",
     {"b0c2", "b9c7", "c2b0", "c7b9"},
     GameStatus::RepetitionDraw},
    {"chasing a protected piece is allowed",
     "1r2k4/9/8R/1c7/9/9/9/9/9/3K5 w",
     {"i7i6", "b6b7", "i6i7", "b7b6"},
     GameStatus::RepetitionDraw},
};

class Repetition : public ::testing::TestWithParam<RepetitionCase> {};

TEST_P(Repetition, ThirdOccurrenceGivesTheVerdict) {
    const RepetitionCase& c = GetParam();
    qipan::xiangqi::Game game;
    std::string error;
    ASSERT_TRUE(game.SetFen(c.fen, &error)) << error;
    PlayAll(game, c.cycle);
    EXPECT_EQ(game.Status(), GameStatus::Ongoing) << "second occurrence: " << c.name;
    PlayAll(game, c.cycle);
    EXPECT_EQ(game.Status(), c.verdict) << c.name;
}

TEST_P(Repetition, MirroredPositionGivesTheMirroredVerdict) {
    const RepetitionCase& c = GetParam();
    qipan::xiangqi::Game game;
    std::string error;
    ASSERT_TRUE(game.SetFen(MirrorFen(c.fen), &error)) << error;
    PlayAll(game, Twice(Mirrored(c.cycle)));
    // Only a verdict that names a side changes with the colours; draws stay as they are.
    GameStatus expected = c.verdict;
    if (expected == GameStatus::RedLosesPerpetual) {
        expected = GameStatus::BlackLosesPerpetual;
    }
    EXPECT_EQ(game.Status(), expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Rules, Repetition, ::testing::ValuesIn(kRepetitions));

TEST(GameRulesTest, UndoForgetsTheRepetition) {
    qipan::xiangqi::Game game;
    ASSERT_TRUE(game.SetFen("3k5/R8/9/9/9/9/9/9/9/5K3 w"));
    PlayAll(game, Twice({"a8a9", "d9d8", "a9a8", "d8d9"}));
    ASSERT_EQ(game.Status(), GameStatus::RedLosesPerpetual);
    // Seven plies remain, so the starting position has occurred only twice and the verdict must
    // go.
    ASSERT_TRUE(game.Undo());
    EXPECT_EQ(game.Status(), GameStatus::Ongoing);
}

TEST(GameRulesTest, HundredTwentyQuietPliesDraw) {
    qipan::xiangqi::Game game;
    // The FEN starts the count at 118: red's move makes 119 and the game goes on, black's makes
    // 120 and draws.
    ASSERT_TRUE(game.SetFen("1n2k4/9/9/9/9/9/9/9/9/1N1K5 w - - 118 80"));
    PlayAll(game, {"b0c2"});
    EXPECT_EQ(game.Status(), GameStatus::Ongoing);
    PlayAll(game, {"b9c7"});
    EXPECT_EQ(game.Status(), GameStatus::MoveLimitDraw);
}

TEST(GameRulesTest, CaptureResetsTheQuietPlyCount) {
    qipan::xiangqi::Game game;
    ASSERT_TRUE(game.SetFen("4k4/9/9/9/9/9/9/p8/9/1N1K5 w - - 119 80"));
    // The horse takes the soldier on a2. A quiet move here would have brought the count to 120 and
    // a draw.
    PlayAll(game, {"b0a2"});
    EXPECT_EQ(game.GetPosition().QuietPlies(), 0);
    EXPECT_EQ(game.Status(), GameStatus::Ongoing);
}

TEST(GameRulesTest, BareMaterialDraws) {
    qipan::xiangqi::Game game;
    ASSERT_TRUE(game.SetFen("3k5/9/9/9/9/9/9/9/4p4/3AK4 w"));
    EXPECT_EQ(game.Status(), GameStatus::Ongoing);
    // The general takes black's last soldier, leaving red just an advisor, which cannot leave the
    // palace to attack.
    PlayAll(game, {"e0e1"});
    EXPECT_EQ(game.Status(), GameStatus::MaterialDraw);
}

TEST(GameRulesTest, NoLegalMoveEndsTheGame) {
    qipan::xiangqi::Game mate;
    ASSERT_TRUE(mate.SetFen("4k4/1R7/9/9/9/9/9/9/R8/3K5 w"));
    // The chariot checks along rank 9 while the other one holds rank 8, so the general has no way
    // out.
    PlayAll(mate, {"a1a9"});
    EXPECT_EQ(mate.Status(), GameStatus::Checkmated);

    qipan::xiangqi::Game stalled;
    ASSERT_TRUE(stalled.SetFen("3k5/9/8R/9/4R4/9/9/9/9/5K3 w"));
    // Here the general on d9 is not in check, but rank 8 and the e-file are both covered. This
    // ending has its own status, apart from mate.
    PlayAll(stalled, {"i7i8"});
    EXPECT_EQ(stalled.Status(), GameStatus::NoLegalMove);
}

TEST(GameRulesTest, IllegalMovesAreRefused) {
    qipan::xiangqi::Game game;
    const std::string before = game.GetPosition().Fen();
    EXPECT_FALSE(game.Play(qipan::xiangqi::TextToMove("b0d1")));  // leg blocked by the elephant
    EXPECT_FALSE(game.Play(qipan::xiangqi::TextToMove("e3e5")));  // two steps
    EXPECT_FALSE(game.Play(qipan::xiangqi::TextToMove("h7h0")));  // black piece, red to move
    EXPECT_FALSE(game.Play(qipan::xiangqi::kNoMove));
    EXPECT_FALSE(game.Play(0x7FFFFFFF));
    EXPECT_EQ(game.GetPosition().Fen(), before);
    EXPECT_EQ(game.Plies(), 0);
}

}  // namespace

namespace {

TEST(GameRulesTest, MovesThatLoseByRepetitionAreForbidden) {
    qipan::xiangqi::Game game;
    ASSERT_TRUE(game.SetFen("4k4/9/8R/1c7/9/9/9/9/9/3K5 w"));
    const std::vector<std::string> cycle = {"i7i6", "b6b7", "i6i7", "b7b6"};
    PlayAll(game, cycle);
    // The starting position has occurred twice, but no red move now lets black complete a third
    // occurrence with its reply.
    EXPECT_TRUE(game.ForbiddenRepetitions().empty());
    PlayAll(game, {"i7i6", "b6b7"});
    // Going back to i7 lets black close the third occurrence with red chasing.
    const auto forbidden = game.ForbiddenRepetitions();
    // The check looks past red's own move: i6i7 only repeats a position for the second time, and
    // it is black's answer b7b6 that would bring the third occurrence and the loss for red.
    ASSERT_EQ(forbidden.size(), 1u);
    EXPECT_EQ(qipan::xiangqi::MoveToText(forbidden[0]), "i6i7");
    EXPECT_EQ(game.Plies(), 6) << "the check leaves the game as it was";
}

}  // namespace
