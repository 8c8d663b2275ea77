#include <gtest/gtest.h>

#include <string>

#include "xiangqi/core/Game.h"
#include "xiangqi/core/Notation.h"
#include "xiangqi/core/Search.h"

namespace {

xq::SearchResult searchFen(const std::string& fen, int depth, std::uint64_t nodes = 0) {
    xq::Position pos;
    EXPECT_TRUE(pos.setFen(fen));
    xq::Searcher searcher(4);
    xq::SearchLimits limits;
    limits.depth = depth;
    limits.nodes = nodes;
    return searcher.search(pos, limits);
}

TEST(SearchTest, FindsMateInOne) {
    const auto r = searchFen("4k4/1R7/9/9/9/9/9/9/R8/3K5 w", 3);
    xq::Game game;
    ASSERT_TRUE(game.setFen("4k4/1R7/9/9/9/9/9/9/R8/3K5 w"));
    ASSERT_TRUE(game.play(r.best)) << xq::moveToText(r.best);
    EXPECT_EQ(game.status(), xq::GameStatus::Checkmated);
    EXPECT_GT(r.score, xq::kMateBound);
}

TEST(SearchTest, FindsStalemateWinToo) {
    // Leaving the opponent without a legal move wins as well.
    const auto r = searchFen("3k5/9/8R/9/4R4/9/9/9/9/5K3 w", 3);
    EXPECT_GT(r.score, xq::kMateBound);
}

TEST(SearchTest, FindsMateInTwo) {
    // 1. b5b8 (the king must go to f9) 2. a6a9 mate.
    const auto r = searchFen("4k4/9/9/R8/1R7/9/9/9/9/3K5 w", 6);
    EXPECT_GT(r.score, xq::kMateBound) << xq::moveToText(r.best);
}

TEST(SearchTest, TakesAHangingChariot) {
    const auto r = searchFen("rnbakabn1/9/1c5c1/p1p1p1p1p/9/r8/P1P1P1P1P/1C5C1/9/RNBAKABNR w", 4);
    EXPECT_EQ(xq::moveToText(r.best), "a3a4");
}

TEST(SearchTest, AvoidsPerpetualCheckWhenItLoses) {
    // Red is far ahead; repeating the check would lose, so the search keeps
    // on with other moves.
    xq::Game game;
    ASSERT_TRUE(game.setFen("3k5/R8/9/9/9/9/9/9/R8/5K3 w"));
    xq::Searcher searcher(4);
    xq::SearchLimits limits;
    limits.depth = 6;
    const auto r = searcher.search(game.position(), limits);
    EXPECT_GT(r.score, 0);
}

TEST(SearchTest, RespectsTheNodeLimit) {
    const auto r = searchFen(std::string(xq::Position::kStartFen), 64, 20000);
    EXPECT_NE(r.best, xq::kNoMove);
    EXPECT_LE(r.nodes, 20000u + 1024u);
    xq::Game game;
    EXPECT_TRUE(game.play(r.best));
}

TEST(SearchTest, ClearForgetsWhatEarlierSearchesLearned) {
    // Hash, killers, history, counter moves and follow-up history all start
    // afresh: a cleared searcher repeats a fresh one node for node.
    xq::Position pos;
    ASSERT_TRUE(pos.setFen("2bakab2/9/2n1c1n2/p1p1p3p/6p2/2P6/P3P1P1P/2N1C1N2/9/2BAKAB2 w"));
    xq::SearchLimits limits;
    limits.depth = 6;
    xq::Searcher fresh(4);
    const auto expected = fresh.search(pos, limits);

    xq::Searcher used(4);
    xq::Position other;
    used.search(other, limits);  // the start position leaves its own tables behind
    used.clear();
    const auto again = used.search(pos, limits);
    EXPECT_EQ(again.best, expected.best);
    EXPECT_EQ(again.nodes, expected.nodes);
    EXPECT_EQ(again.score, expected.score);
}

TEST(SearchTest, SingleLegalMoveIsReturnedAtOnce) {
    // The red general has exactly one move.
    const auto r = searchFen("5k3/9/9/9/9/9/9/4r4/9/3K5 w", 10);
    EXPECT_EQ(xq::moveToText(r.best), "d0d1");
    EXPECT_LE(r.nodes, 1u);
}

TEST(SearchTest, NoLegalMoveGivesNoMove) {
    const auto r = searchFen("R3k4/1R7/9/9/9/9/9/9/9/3K5 b", 5);
    EXPECT_EQ(r.best, xq::kNoMove);
}

}  // namespace
