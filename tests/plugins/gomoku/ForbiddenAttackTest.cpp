// White's attacks on Black's forbidden points under renju, as the searches
// see them: an open three whose every answer is forbidden for Black wins.
#include <gtest/gtest.h>

#include "TestPositions.h"
#include "gomoku/core/Engine.h"
#include "gomoku/core/ThreatSearch.h"

namespace qipan::gomoku {
namespace {

using testing::HasFive;
using testing::MakePosition;

// White to move. 3,7 makes an open three on row 7 whose answers 0,7, 4,7
// and 5,7 each give Black an overline (columns 0, 4 and 5); Black has no
// four to answer with.
bool LoadThreeOnForbiddenPoints(Board& board) {
    return MakePosition(board,
                        {{4, 4},
                         {4, 5},
                         {4, 6},
                         {4, 8},
                         {4, 9},
                         {5, 4},
                         {5, 5},
                         {5, 6},
                         {5, 8},
                         {5, 9},
                         {0, 4},
                         {0, 5},
                         {0, 6},
                         {0, 8},
                         {0, 9}},
                        {{4, 3}, {4, 10}, {5, 3}, {5, 10}, {0, 3}, {0, 10}, {1, 7}, {2, 7}}, kWhite,
                        true);
}

TEST(ForbiddenAttack, AnswersOfTheThreeAreAllForbidden) {
    Board board;
    ASSERT_TRUE(LoadThreeOnForbiddenPoints(board));
    ASSERT_TRUE(board.Play(CellIndex(3, 7)));
    EXPECT_GT(board.FlagCount(kFlagWin4, kWhite), 0);
    EXPECT_EQ(board.FlagCount(kFlagFour, kBlack), 0);
    for (const int x : {0, 4, 5}) {
        EXPECT_TRUE(board.IsForbidden(CellIndex(x, 7))) << x;
    }
    board.SetRenju(false);
    EXPECT_FALSE(board.IsForbidden(CellIndex(4, 7)));
}

TEST(ForbiddenAttack, ThreatSearchWinsByTheThree) {
    Board board;
    ASSERT_TRUE(LoadThreeOnForbiddenPoints(board));
    ThreatSearch search(board);
    search.SetNodeLimits(20000, 20000);
    ASSERT_TRUE(search.Vct(2, 4));
    EXPECT_EQ(search.LineMove(0), CellIndex(3, 7));
    // The line plays out: legal moves for both, White's five at the end.
    const int length = search.LineLength();
    ASSERT_EQ(length % 2, 1);
    for (int i = 0; i < length; ++i) {
        const Color mover = i % 2 == 0 ? kWhite : kBlack;
        ASSERT_TRUE(board.IsLegal(search.LineMove(i), mover))
            << "step " << i << " " << CellX(search.LineMove(i)) << "," << CellY(search.LineMove(i));
        ASSERT_TRUE(board.Place(search.LineMove(i), mover));
    }
    EXPECT_TRUE(HasFive(board, kWhite));
}

TEST(ForbiddenAttack, AlphaBetaScoresTheThreeAsAWin) {
    Engine engine(4);
    engine.SetDeterministic(true);
    engine.SetForbidden(true);
    engine.Start(15);
    ASSERT_TRUE(LoadThreeOnForbiddenPoints(engine.Position()));
    // No threat searches at the root: only the alpha-beta search can see it.
    SearchLimits limits;
    limits.maxDepth = 3;
    limits.branching = 20;
    engine.SetLimitsOverride(limits);
    int x, y;
    ASSERT_TRUE(Engine::Decode(engine.GetBest(true), x, y)) << engine.Log();
    EXPECT_EQ(CellIndex(x, y), CellIndex(3, 7)) << engine.Log();
    EXPECT_GE(engine.LastResult().score, kWinThreshold) << engine.Log();
}

}  // namespace
}  // namespace qipan::gomoku
