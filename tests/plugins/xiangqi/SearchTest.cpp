#include <gtest/gtest.h>

#include <string>

#include "xiangqi/core/Game.h"
#include "xiangqi/core/Notation.h"
#include "xiangqi/core/Search.h"

namespace {

qipan::xiangqi::SearchResult SearchFen(const std::string& fen, int depth, std::uint64_t nodes = 0) {
    qipan::xiangqi::Position pos;
    EXPECT_TRUE(pos.SetFen(fen));
    qipan::xiangqi::Searcher searcher(4);
    qipan::xiangqi::SearchLimits limits;
    limits.depth = depth;
    limits.nodes = nodes;
    return searcher.Search(pos, limits);
}

TEST(SearchTest, FindsMateInOne) {
    const auto r = SearchFen("4k4/1R7/9/9/9/9/9/9/R8/3K5 w", 3);
    qipan::xiangqi::Game game;
    ASSERT_TRUE(game.SetFen("4k4/1R7/9/9/9/9/9/9/R8/3K5 w"));
    ASSERT_TRUE(game.Play(r.best)) << qipan::xiangqi::MoveToText(r.best);
    EXPECT_EQ(game.Status(), qipan::xiangqi::GameStatus::Checkmated);
    EXPECT_GT(r.score, qipan::xiangqi::kMateBound);
}

TEST(SearchTest, FindsStalemateWinToo) {
    // Leaving the opponent without a legal move wins as well.
    const auto r = SearchFen("3k5/9/8R/9/4R4/9/9/9/9/5K3 w", 3);
    EXPECT_GT(r.score, qipan::xiangqi::kMateBound);
}

TEST(SearchTest, FindsMateInTwo) {
    // 1. b5b8 (the king must go to f9) 2. a6a9 mate.
    const auto r = SearchFen("4k4/9/9/R8/1R7/9/9/9/9/3K5 w", 6);
    EXPECT_GT(r.score, qipan::xiangqi::kMateBound) << qipan::xiangqi::MoveToText(r.best);
}

TEST(SearchTest, TakesAHangingChariot) {
    const auto r = SearchFen("rnbakabn1/9/1c5c1/p1p1p1p1p/9/r8/P1P1P1P1P/1C5C1/9/RNBAKABNR w", 4);
    EXPECT_EQ(qipan::xiangqi::MoveToText(r.best), "a3a4");
}

TEST(SearchTest, AvoidsPerpetualCheckWhenItLoses) {
    // Red is far ahead; repeating the check would lose, so the search keeps
    // on with other moves.
    qipan::xiangqi::Game game;
    ASSERT_TRUE(game.SetFen("3k5/R8/9/9/9/9/9/9/R8/5K3 w"));
    qipan::xiangqi::Searcher searcher(4);
    qipan::xiangqi::SearchLimits limits;
    limits.depth = 6;
    const auto r = searcher.Search(game.GetPosition(), limits);
    EXPECT_GT(r.score, 0);
}

TEST(SearchTest, RespectsTheNodeLimit) {
    const auto r = SearchFen(std::string(qipan::xiangqi::Position::kStartFen), 64, 20000);
    EXPECT_NE(r.best, qipan::xiangqi::kNoMove);
    EXPECT_LE(r.nodes, 20000u + 1024u);
    qipan::xiangqi::Game game;
    EXPECT_TRUE(game.Play(r.best));
}

TEST(SearchTest, ClearForgetsWhatEarlierSearchesLearned) {
    // Hash, killers, history, counter moves and follow-up history all start
    // afresh: a cleared searcher repeats a fresh one node for node.
    qipan::xiangqi::Position pos;
    ASSERT_TRUE(pos.SetFen("2bakab2/9/2n1c1n2/p1p1p3p/6p2/2P6/P3P1P1P/2N1C1N2/9/2BAKAB2 w"));
    qipan::xiangqi::SearchLimits limits;
    limits.depth = 6;
    qipan::xiangqi::Searcher fresh(4);
    const auto expected = fresh.Search(pos, limits);

    qipan::xiangqi::Searcher used(4);
    qipan::xiangqi::Position other;
    used.Search(other, limits);  // the start position leaves its own tables behind
    used.Clear();
    const auto again = used.Search(pos, limits);
    EXPECT_EQ(again.best, expected.best);
    EXPECT_EQ(again.nodes, expected.nodes);
    EXPECT_EQ(again.score, expected.score);
}

TEST(SearchTest, SingleLegalMoveIsReturnedAtOnce) {
    // The red general has exactly one move.
    const auto r = SearchFen("5k3/9/9/9/9/9/9/4r4/9/3K5 w", 10);
    EXPECT_EQ(qipan::xiangqi::MoveToText(r.best), "d0d1");
    EXPECT_LE(r.nodes, 1u);
}

TEST(SearchTest, NoLegalMoveGivesNoMove) {
    const auto r = SearchFen("R3k4/1R7/9/9/9/9/9/9/9/3K5 b", 5);
    EXPECT_EQ(r.best, qipan::xiangqi::kNoMove);
}

}  // namespace
