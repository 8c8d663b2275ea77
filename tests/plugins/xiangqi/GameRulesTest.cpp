/*
 * Drives a Game from a FEN through scripted moves and checks the status it reports for
 * repetitions, quiet plies, bare material and positions without a legal move. The repetition cases
 * run from one table, once as written and once turned round with the colours swapped. Cycles lead
 * back to their start position, so the set-up counts as the first occurrence and two rounds make
 * the third. The remaining tests cover undo, refused moves and the list of repeating moves that
 * would lose.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "TestPositions.h"
#include "xiangqi/core/Game.h"

namespace {

using xq::GameStatus;
using xqtest::mirrorFen;
using xqtest::mirrorMove;
using xqtest::playAll;

// Two rounds of a four-ply cycle give eight plies: the start position stands a second time after
// ply 4 and a third time after ply 8.
std::vector<std::string> twice(const std::vector<std::string>& cycle) {
    std::vector<std::string> out = cycle;
    out.insert(out.end(), cycle.begin(), cycle.end());
    return out;
}

std::vector<std::string> mirrored(const std::vector<std::string>& moves) {
    std::vector<std::string> out;
    for (const auto& m : moves) {
        out.push_back(mirrorMove(m));
    }
    return out;
}

struct RepetitionCase {
    const char* name;
    const char* fen;
    std::vector<std::string> cycle;  // four plies back to the start position
    GameStatus verdict;              // at the third occurrence
};

// GoogleTest finds this overload through the argument's type and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const RepetitionCase& c, std::ostream* os) {
    *os << c.name;
}

// In each case White's letter means red to move, and the cycle decides the verdict. In the
// two-sided chase the rook on i7 or i6 attacks the cannon, while the cannon on b6 or b7 attacks
// the horse on b0 over the soldier on b2. In the last case the chariot on b9 guards both cannon
// squares, so the same red moves give a draw.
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
    xq::Game game;
    std::string error;
    ASSERT_TRUE(game.setFen(c.fen, &error)) << error;
    playAll(game, c.cycle);
    // One round must not be enough. Without this check a game that ended at the second occurrence
    // could still pass the final one.
    EXPECT_EQ(game.status(), GameStatus::Ongoing) << "second occurrence: " << c.name;
    playAll(game, c.cycle);
    EXPECT_EQ(game.status(), c.verdict) << c.name;
}

TEST_P(Repetition, MirroredPositionGivesTheMirroredVerdict) {
    const RepetitionCase& c = GetParam();
    xq::Game game;
    std::string error;
    ASSERT_TRUE(game.setFen(mirrorFen(c.fen), &error)) << error;
    playAll(game, twice(mirrored(c.cycle)));
    GameStatus expected = c.verdict;
    // Only a loss has a side to swap; a repetition draw is its own mirror image.
    if (expected == GameStatus::RedLosesPerpetual) {
        expected = GameStatus::BlackLosesPerpetual;
    }
    EXPECT_EQ(game.status(), expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Rules, Repetition, ::testing::ValuesIn(kRepetitions));

TEST(GameRulesTest, UndoForgetsTheRepetition) {
    xq::Game game;
    ASSERT_TRUE(game.setFen("3k5/R8/9/9/9/9/9/9/9/5K3 w"));
    playAll(game, twice({"a8a9", "d9d8", "a9a8", "d8d9"}));
    ASSERT_EQ(game.status(), GameStatus::RedLosesPerpetual);
    // Taking back ply 8 leaves a position seen after plies 3 and 7, so only twice, and the verdict
    // must go with the removed ply.
    ASSERT_TRUE(game.undo());
    EXPECT_EQ(game.status(), GameStatus::Ongoing);
}

TEST(GameRulesTest, HundredTwentyQuietPliesDraw) {
    xq::Game game;
    // The fifth FEN field sets the quiet-ply count. From 118 the first horse move makes 119 and
    // the game goes on; the second makes 120 and draws.
    ASSERT_TRUE(game.setFen("1n2k4/9/9/9/9/9/9/9/9/1N1K5 w - - 118 80"));
    playAll(game, {"b0c2"});
    EXPECT_EQ(game.status(), GameStatus::Ongoing);
    playAll(game, {"b9c7"});
    EXPECT_EQ(game.status(), GameStatus::MoveLimitDraw);
}

TEST(GameRulesTest, CaptureResetsTheQuietPlyCount) {
    xq::Game game;
    // The count starts at 119, so a quiet move would reach the limit of 120. The horse takes the
    // soldier on a2 instead, which sets the count back to 0.
    ASSERT_TRUE(game.setFen("4k4/9/9/9/9/9/9/p8/9/1N1K5 w - - 119 80"));
    playAll(game, {"b0a2"});
    EXPECT_EQ(game.position().quietPlies(), 0);
    EXPECT_EQ(game.status(), GameStatus::Ongoing);
}

TEST(GameRulesTest, BareMaterialDraws) {
    xq::Game game;
    ASSERT_TRUE(game.setFen("3k5/9/9/9/9/9/9/9/4p4/3AK4 w"));
    EXPECT_EQ(game.status(), GameStatus::Ongoing);
    // The general takes the last soldier, leaving a general and an advisor against a bare general.
    playAll(game, {"e0e1"});
    EXPECT_EQ(game.status(), GameStatus::MaterialDraw);
}

TEST(GameRulesTest, NoLegalMoveEndsTheGame) {
    xq::Game mate;
    ASSERT_TRUE(mate.setFen("4k4/1R7/9/9/9/9/9/9/R8/3K5 w"));
    // The chariot checks along row 9 while the one on b8 covers the whole row below, so the
    // general on e9 has no way out.
    playAll(mate, {"a1a9"});
    EXPECT_EQ(mate.status(), GameStatus::Checkmated);

    xq::Game stalled;
    ASSERT_TRUE(stalled.setFen("3k5/9/8R/9/4R4/9/9/9/9/5K3 w"));
    // No check here: the chariot on i8 covers d8 and the one on e5 covers e9, the only palace
    // squares the general on d9 could step to.
    playAll(stalled, {"i7i8"});
    EXPECT_EQ(stalled.status(), GameStatus::NoLegalMove);
}

TEST(GameRulesTest, IllegalMovesAreRefused) {
    xq::Game game;
    const std::string before = game.position().fen();
    EXPECT_FALSE(game.play(xq::textToMove("b0d1")));  // leg blocked by the elephant
    EXPECT_FALSE(game.play(xq::textToMove("e3e5")));  // two steps
    EXPECT_FALSE(game.play(xq::textToMove("h7h0")));  // black piece, red to move
    EXPECT_FALSE(game.play(xq::kNoMove));
    EXPECT_FALSE(game.play(0x7FFFFFFF));
    // The FEN and the ply count together show that a refused move leaves neither a changed board
    // nor an entry in the history.
    EXPECT_EQ(game.position().fen(), before);
    EXPECT_EQ(game.plies(), 0);
}

}  // namespace

namespace {

TEST(GameRulesTest, MovesThatLoseByRepetitionAreForbidden) {
    xq::Game game;
    ASSERT_TRUE(game.setFen("4k4/9/8R/1c7/9/9/9/9/9/3K5 w"));
    const std::vector<std::string> cycle = {"i7i6", "b6b7", "i6i7", "b7b6"};
    playAll(game, cycle);
    // After one round, any red move and reply can bring a position to its second occurrence at
    // most, so nothing is forbidden yet.
    EXPECT_TRUE(game.forbiddenRepetitions().empty());
    playAll(game, {"i7i6", "b6b7"});
    // Going back to i7 lets black close the third occurrence with red chasing.
    const auto forbidden = game.forbiddenRepetitions();
    ASSERT_EQ(forbidden.size(), 1u);
    EXPECT_EQ(xq::moveToText(forbidden[0]), "i6i7");
    EXPECT_EQ(game.plies(), 6) << "the check leaves the game as it was";
}

}  // namespace
