/*
 * Checks the opening book and the search that can veto its moves. Probe picks a book move for a
 * position with the caller's random generator and returns kNoMove where the book has none.
 * BookMoveHolds then takes a searcher, the position, the move and a list of forbidden moves, and
 * says whether the move may be played. The generators have fixed seeds, so a run can be repeated.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <string>

#include "xiangqi/core/BookCheck.h"
#include "xiangqi/core/Game.h"
#include "xiangqi/core/Notation.h"
#include "xiangqi/core/OpeningBook.h"

namespace {

TEST(OpeningBookTest, EveryLineIsLegal) {
    qipan::xiangqi::OpeningBook book;
    EXPECT_EQ(book.RejectedMoves(), 0);
    EXPECT_GT(book.EntryCount(), 50);
}

// The game is never advanced, so each move drawn is judged in the start position. Two hundred
// draws give rarer choices a chance to appear.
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

// The limit of 40 only keeps a book without an end from looping forever. Finishing below it shows
// that the loop stopped on kNoMove.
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

namespace {

// Replays moves in coordinate text from the start position. An illegal move is reported but does
// not stop the replay, so later moves may then fail as well.
qipan::xiangqi::Game PlayedLine(const char* line) {
    qipan::xiangqi::Game game;
    std::istringstream in(line);
    std::string text;
    while (in >> text) {
        EXPECT_TRUE(game.Play(qipan::xiangqi::TextToMove(text))) << text;
    }
    return game;
}

// Red has just played a0b0, leaving the rook on b0 behind its own cannon on
// b2: black's cannon takes it with b7b0. The book's own line goes on c6c5.
constexpr const char* kHangingRook = "h2e2 b9c7 h0g2 a9b9 i0h0 h9g7 b0c2 i9h9 a0b0";

TEST(OpeningBookTest, ABookMoveThatPassesUpMaterialIsRefused) {
    const qipan::xiangqi::Game game = PlayedLine(kHangingRook);
    const qipan::xiangqi::Move bookLine = qipan::xiangqi::TextToMove("c6c5");
    qipan::xiangqi::OpeningBook book;
    std::mt19937 rng(5);
    std::set<qipan::xiangqi::Move> offered;
    // Probe is random, so it is asked fifty times to see whether c6c5 is among its choices. The
    // refusal below would mean little if the book did not offer that move here.
    for (int i = 0; i < 50; ++i) {
        offered.insert(book.Probe(game.GetPosition(), rng));
    }
    ASSERT_TRUE(offered.count(bookLine)) << "the book no longer reaches the position";

    qipan::xiangqi::Searcher searcher(4);
    EXPECT_FALSE(qipan::xiangqi::BookMoveHolds(searcher, game.GetPosition(), bookLine, {}));
    // The capture itself would pass.
    EXPECT_TRUE(qipan::xiangqi::BookMoveHolds(searcher, game.GetPosition(),
                                              qipan::xiangqi::TextToMove("b7b0"), {}));
}

// Balances the refusal test above: a check that turned down ordinary first moves would leave the
// book unused.
TEST(OpeningBookTest, SoundBookMovesStillPlay) {
    qipan::xiangqi::Searcher searcher(4);
    const qipan::xiangqi::Game start;
    for (const char* m : {"h2e2", "b0c2", "c3c4"}) {
        EXPECT_TRUE(qipan::xiangqi::BookMoveHolds(searcher, start.GetPosition(),
                                                  qipan::xiangqi::TextToMove(m), {}))
            << m;
    }
    // A move the game forbids is never played from the book.
    const qipan::xiangqi::Move m = qipan::xiangqi::TextToMove("h2e2");
    // The same move passed in the loop with an empty list, so only its presence in the list can
    // cause this refusal.
    EXPECT_FALSE(qipan::xiangqi::BookMoveHolds(searcher, start.GetPosition(), m, {m}));
}

}  // namespace
