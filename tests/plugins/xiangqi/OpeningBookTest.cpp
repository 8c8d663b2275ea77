/*
 * Checks the opening book against the rules: its lines load without a rejected move, its first
 * moves vary, and a game played from it is legal and leaves the book in the end.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "xiangqi/core/Game.h"
#include "xiangqi/core/OpeningBook.h"

namespace {

TEST(OpeningBookTest, EveryLineIsLegal) {
    xq::OpeningBook book;
    EXPECT_EQ(book.rejectedMoves(), 0);
    EXPECT_GT(book.entryCount(), 50);
}

TEST(OpeningBookTest, GivesVarietyFromTheStart) {
    xq::OpeningBook book;
    xq::Position start;
    // The fixed seed makes the 200 draws repeat from run to run.
    std::mt19937 rng(1);
    std::set<xq::Move> first;
    for (int i = 0; i < 200; ++i) {
        first.insert(book.probe(start, rng));
    }
    EXPECT_GE(first.size(), 4u);
    xq::Game game;
    for (xq::Move m : first) {
        EXPECT_TRUE(game.isLegal(m));
    }
}

TEST(OpeningBookTest, FollowsALineAndStopsAfterIt) {
    xq::OpeningBook book;
    xq::Game game;
    std::mt19937 rng(3);
    int plies = 0;
    while (plies < 40) {
        const xq::Move m = book.probe(game.position(), rng);
        if (m == xq::kNoMove) {
            break;
        }
        ASSERT_TRUE(game.play(m));
        ++plies;
    }
    EXPECT_GE(plies, 4);
    // Reaching the cap of 40 means the book never ran out.
    EXPECT_LT(plies, 40);
}

}  // namespace
