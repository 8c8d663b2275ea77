/*
 * Checks move generation by counting the leaves of the move tree to a fixed depth and comparing
 * the totals with known ones. The start position is counted up to depth 5, and a table of FEN
 * positions feeds a parameterized test that counts depths 3 and 4. A wrong total shows that some
 * move in the tree was added, missed or badly undone, but not which one.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>

#include "xiangqi/core/Position.h"

namespace {

TEST(PerftTest, StartPosition) {
    qipan::xiangqi::Position pos;
    // Indexed by depth - 1: depth 1 gives the 44 first moves, depth 4 the 3290240 leaves.
    const std::uint64_t expected[] = {44, 1920, 79666, 3290240};
    for (int depth = 1; depth <= 4; ++depth) {
        // The depths share one pos, so a move left on the board by one count would upset the next
        // count too.
        EXPECT_EQ(pos.Perft(depth), expected[depth - 1]) << "depth " << depth;
    }
    EXPECT_EQ(pos.Fen(), std::string(qipan::xiangqi::Position::kStartFen))
        << "perft must leave the position as it was";
}

// 133 million leaves: a few seconds in a plain build, about ten under the
// sanitizers (the leaves are counted without making the moves).
TEST(PerftTest, StartPositionDepthFive) {
    qipan::xiangqi::Position pos;
    EXPECT_EQ(pos.Perft(5), 133312995u);
}

struct PerftCase {
    const char* fen;
    std::uint64_t depth3;
    std::uint64_t depth4;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PerftCase. Without it a failing case would be shown as raw bytes instead of its FEN.
void PrintTo(const PerftCase& c, std::ostream* os) {
    *os << c.fen;
}

// Middle-game and endgame positions with their counts from an independent
// engine (fairy-stockfish's xiangqi perft).
constexpr PerftCase kCases[] = {
    {"rnbak1bnr/9/c2a3c1/p1p1p1pC1/8p/9/P1P1P1P1P/B8/3C5/RN1AKABNR b - - 0 1", 34999, 1367464},
    {"rnbC1a1n1/5k3/8b/2p3p1p/p3C4/2B6/r1c1P1P1P/R7N/4A4/RNBAK4 b - - 0 1", 28958, 1222539},
    {"1nb1k2n1/4a4/3a5/2p3p1p/1C2p1P1c/2P5P/4P4/8N/5K3/3A2B1R b - - 0 1", 7465, 203057},
    {"9/5k1Rn/9/9/P5p2/9/6P2/4B4/4A4/3K1A3 b - - 0 1", 232, 5670},
    {"rnbakabn1/4c4/1c4r2/p1p1p1p1p/9/9/P1P1P1P1P/RC2B2C1/9/1N1AKABNR w - - 0 1", 59580, 2422527},
    {"1nba1kbnr/r3a4/c8/2p1p1p1p/p6C1/2P5P/P3P1P1R/9/1C1K5/RNBA1ABc1 w - - 0 1", 56954, 2171287},
    {"rn2kab1r/4a4/b7n/p1p1p1pcp/9/2Pc3C1/P5P1P/8N/2CN5/R1BAKAB1R w - - 0 1", 39983, 1439429},
    {"4kabn1/1r1n5/3Rbac1r/p3p1p1p/2p1C4/2B6/PcP1P1P1P/4C4/9/1N1AKABNR w - - 0 1", 53295, 1690293},
    {"2b2a3/1r2k1r2/4ba2n/p1p1n1p1p/1C5c1/2P3P2/P3P3P/N7B/9/2BAKA1R1 w - - 0 1", 44916, 1835714},
    {"rnnaka3/9/b3b4/2p3p2/P7p/5p3/R1c3PRP/9/N3A4/2BA1KB2 w - - 0 1", 20595, 532489},
    {"1rbakab2/6c1r/9/p3P1p2/2p6/Pc7/2P6/3A3n1/9/RNB1K1B2 w - - 0 1", 14338, 757632},
    {"1R1ak4/4a4/9/8p/9/p3P4/2P5P/1C4N2/4A1R2/1NB2K3 w - - 0 1", 9936, 57971},
    {"3a1kb2/9/9/4C1p2/9/9/2rc5/9/9/3AKABN1 w - - 0 1", 11061, 361882},
    {"3n5/9/3k5/p8/9/2r1P4/9/9/4AR3/1N1AK1BN1 w - - 0 1", 10835, 204925},
    {"9/4ak3/5a3/9/6b2/9/9/B8/4K4/1N7 w - - 0 1", 396, 2220},
    {"3a1a3/5k3/9/3P2p2/6b2/2p6/9/9/4K4/9 w - - 0 1", 282, 2485},
    {"4k4/9/9/9/9/9/9/9/4A4/3K5 w - - 0 1", 41, 86},
    {"3k5/4a4/9/9/9/9/9/4C4/4R4/4K4 b - - 0 1", 311, 9500},
    {"4k4/4n4/9/9/9/9/9/9/4C4/3K5 b - - 0 1", 1004, 16759},
    {"3akab2/9/4b4/9/2h1c4/9/9/4R4/4A4/3K1A3 w - - 0 1", 5409, 125125},
};

class PerftPositions : public ::testing::TestWithParam<PerftCase> {};

TEST_P(PerftPositions, MatchesReferenceCounts) {
    qipan::xiangqi::Position pos;
    std::string error;
    // Stops here on an unreadable FEN, since counts from any other position would only mislead.
    ASSERT_TRUE(pos.SetFen(GetParam().fen, &error)) << error;
    EXPECT_EQ(pos.Perft(3), GetParam().depth3);
    EXPECT_EQ(pos.Perft(4), GetParam().depth4);
}

INSTANTIATE_TEST_SUITE_P(Reference, PerftPositions, ::testing::ValuesIn(kCases));

}  // namespace
