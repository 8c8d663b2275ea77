#include <gtest/gtest.h>

#include <random>
#include <set>

#include "xiangqi/core/Game.h"
#include "xiangqi/core/OpeningBook.h"

namespace {

TEST(OpeningBookTest, EveryLineIsLegal) {
    qipan::xiangqi::OpeningBook book;
    EXPECT_EQ(book.RejectedMoves(), 0);
    EXPECT_GT(book.EntryCount(), 50);
}

TEST(OpeningBookTest, GivesVarietyFromTheStart) {
    qipan::xiangqi::OpeningBook book;
    qipan::xiangqi::Position start;
    std::mt19937 rng(1);
    std::set<qipan::xiangqi::Move> first;
    for (int i = 0; i < 200; ++i) {
        first.insert(book.Probe(start, rng));
    }
    EXPECT_GE(first.size(), 4u);
    qipan::xiangqi::Game game;
    for (qipan::xiangqi::Move m : first) {
        EXPECT_TRUE(game.IsLegal(m));
    }
}

TEST(OpeningBookTest, FollowsALineAndStopsAfterIt) {
    qipan::xiangqi::OpeningBook book;
    qipan::xiangqi::Game game;
    std::mt19937 rng(3);
    int plies = 0;
    while (plies < 40) {
        const qipan::xiangqi::Move m = book.Probe(game.GetPosition(), rng);
        if (m == qipan::xiangqi::kNoMove) {
            break;
        }
        ASSERT_TRUE(game.Play(m));
        ++plies;
    }
    EXPECT_GE(plies, 4);
    EXPECT_LT(plies, 40);
}

}  // namespace
