/*
 * Checks how Position reads and writes FEN text: what it accepts comes back in one full form, and
 * what it refuses leaves the position unchanged and gives a reason. Refusals cover broken text as
 * well as boards that cannot occur in play. The last test plays moves directly on a Position to
 * check that its quiet-move clock survives a very long game.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "xiangqi/core/Notation.h"
#include "xiangqi/core/Position.h"

#include <algorithm>

namespace {

TEST(FenTest, RoundTrips) {
    const char* fens[] = {
        "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1",
        "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR b - - 0 1",
        "3k5/9/9/9/9/9/9/9/9/5K3 w - - 0 1",
        "2bakab2/9/2n1c1n2/p1p1p3p/6p2/2P6/P3P1P1P/2N1C1N2/9/2BAKAB2 b - - 0 1",
    };
    for (const char* fen : fens) {
        qipan::xiangqi::Position pos;
        std::string error;
        ASSERT_TRUE(pos.SetFen(fen, &error)) << fen << ": " << error;
        EXPECT_EQ(pos.Fen(), fen);
    }
}

TEST(FenTest, AcceptsAlternativeLettersAndShortForms) {
    qipan::xiangqi::Position pos;
    // H and E are read as horse and elephant, but Fen writes N and B. The missing counters are
    // filled in too, so the result equals the full start text.
    ASSERT_TRUE(pos.SetFen("rheakaehr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RHEAKAEHR w"));
    EXPECT_EQ(pos.Fen(), std::string(qipan::xiangqi::Position::kStartFen));
    ASSERT_TRUE(pos.SetFen("3k5/9/9/9/9/9/9/9/9/5K3"));  // side to move defaults to red
    EXPECT_EQ(pos.SideToMove(), qipan::xiangqi::Red);
}

TEST(FenTest, KeepsTheQuietMoveClock) {
    qipan::xiangqi::Position pos;
    ASSERT_TRUE(pos.SetFen("3k5/9/9/9/9/9/9/9/4N4/5K3 w - - 37 60"));
    EXPECT_EQ(pos.QuietPlies(), 37);
}

struct BadFen {
    const char* fen;
    const char* reason;
};

void PrintTo(const BadFen& c, std::ostream* os) {
    *os << c.reason;
}

// Most entries change one thing in a valid position, so that each refusal points to a single rule.
// The reason is a label for test output and is not compared with the error text.
constexpr BadFen kBadFens[] = {
    {"", "empty text"},
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNX w", "unknown letter"},
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABN w", "short row"},
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNRR w", "long row"},
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/RNBAKABNR w", "nine rows"},
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", "eleven rows"},
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/R8/RNBAKABNR w", "three red chariots"},
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/PPP1P1P1P/1C5C1/9/RNBAKABNR w", "six red soldiers"},
    {"3k5/9/9/9/9/9/9/9/9/A4K3 w", "advisor off its points"},
    {"3k5/9/9/9/2B6/9/9/9/9/5K3 w", "elephant across the river"},
    {"3k5/9/9/9/9/9/9/9/P8/5K3 w", "soldier behind its start"},
    {"3k5/9/9/9/9/9/1P7/9/9/5K3 w", "soldier on an odd file before the river"},
    {"3k5/9/9/9/9/9/9/9/9/K8 w", "general outside the palace"},
    {"9/9/9/9/9/9/9/9/9/5K3 w", "black general missing"},
    {"3k5/9/9/9/9/9/9/9/9/3K5 w", "generals facing"},
    {"3k5/9/9/9/9/9/9/9/9/3R1K3 w", "side not to move in check"},
    {"3k5/9/9/9/9/9/9/9/9/5K3 x", "unknown side"},
    {"3k5/9/9/9/9/9/9/9/9/5K3 wb", "side field too long"},
};

class MalformedFen : public ::testing::TestWithParam<BadFen> {};

TEST_P(MalformedFen, IsRefusedAndLeavesThePositionAlone) {
    qipan::xiangqi::Position pos;
    // The starting point differs from the default position and has black to move, so a failed
    // SetFen that resets the board or the side would show.
    ASSERT_TRUE(pos.SetFen("3k5/9/9/9/9/9/9/9/4N4/5K3 b - - 0 1"));
    const std::string before = pos.Fen();
    // The key is compared as well as the text, since it could change while the pieces look the
    // same.
    const auto key = pos.Key();
    std::string error;
    EXPECT_FALSE(pos.SetFen(GetParam().fen, &error)) << GetParam().reason;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(pos.Fen(), before);
    EXPECT_EQ(pos.Key(), key);
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedFen, ::testing::ValuesIn(kBadFens));

}  // namespace

namespace {

// Past the 16-bit undo record the clock stops counting instead of wrapping,
// so a move made and taken back leaves it as it was.
TEST(FenTest, TheQuietMoveClockDoesNotWrap) {
    qipan::xiangqi::Position pos;
    const char* shuffle[] = {"b0c2", "b9c7", "c2b0", "c7b9"};
    // 70000 is beyond 65535, the most 16 bits can hold, and a multiple of 4, so the horses end at
    // home with red to move and b0c2 is legal again below.
    for (int i = 0; i < 70000; ++i) {
        qipan::xiangqi::MoveList legal;
        pos.GenerateLegal(legal);
        const qipan::xiangqi::Move m = qipan::xiangqi::TextToMove(shuffle[i % 4]);
        ASSERT_TRUE(std::find(legal.begin(), legal.end(), m) != legal.end()) << i;
        pos.MakeMove(m);
    }
    const int clock = pos.QuietPlies();
    EXPECT_GT(clock, 120);
    pos.MakeMove(qipan::xiangqi::TextToMove("b0c2"));
    pos.UnmakeMove();
    EXPECT_EQ(pos.QuietPlies(), clock);
    // A negative clock would print its minus sign right after the two dashes.
    EXPECT_EQ(pos.Fen().find(" - - -"), std::string::npos) << pos.Fen();
}

}  // namespace
