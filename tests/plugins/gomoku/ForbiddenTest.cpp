// Renju forbidden points for Black: each kind, exceptions, edges.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "TestPositions.h"
#include "gomoku/core/Board.h"

namespace qipan::gomoku {
namespace {

using testing::MakePosition;
using testing::Points;

// One position and the verdict expected for it. The stones are x,y pairs placed list by list
// rather than in turns, so the two colours need not balance. The point must be empty and appear in
// neither list, because the tests ask about playing there. The verdict holds under renju only. The
// name also ends up in the test's name, so it has to stay distinct once punctuation is replaced.
struct ForbiddenCase {
    const char* name;
    std::vector<std::pair<int, int>> black;
    std::vector<std::pair<int, int>> white;
    std::pair<int, int> point;
    bool forbidden;
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct; otherwise a parameter would be printed as raw bytes.
void PrintTo(const ForbiddenCase& c, std::ostream* os) {
    *os << c.name;
}

class ForbiddenCases : public ::testing::TestWithParam<ForbiddenCase> {};

// Returns void because the ASSERT macros can only be used in a function that does.
void Load(Board& board, const ForbiddenCase& c, bool renju) {
    board.Reset();
    board.SetRenju(renju);
    for (const auto& [x, y] : c.black) {
        ASSERT_TRUE(board.Place(CellIndex(x, y), kBlack));
    }
    for (const auto& [x, y] : c.white) {
        ASSERT_TRUE(board.Place(CellIndex(x, y), kWhite));
    }
    // Stones are placed with their colour given and the lists are uneven, so the side to move is
    // set outright at the end; the renju test later expects to find it unchanged.
    board.SetSideToMove(kBlack);
}

TEST_P(ForbiddenCases, RenjuRuleDecides) {
    const ForbiddenCase& c = GetParam();
    Board board;
    Load(board, c, true);
    const int cell = CellIndex(c.point.first, c.point.second);
    EXPECT_EQ(board.IsForbidden(cell), c.forbidden) << c.name;
    // The point is empty in each case, so being forbidden is the only thing that can make it
    // illegal for Black, and the two answers must be exact opposites.
    EXPECT_EQ(board.IsLegal(cell, kBlack), !c.forbidden) << c.name;
    // White is never restricted, and the check leaves the position as it was.
    EXPECT_TRUE(board.IsLegal(cell, kWhite));
    EXPECT_EQ(board.SideToMove(), kBlack);
    // A trial stone left behind by the checks would show up here as a count above the number of
    // stones loaded.
    EXPECT_EQ(board.MoveCount(), static_cast<int>(c.black.size() + c.white.size()));
}

// Runs the same table with the rule off. The expected verdict is ignored: even rows marked
// forbidden must come out as allowed.
TEST_P(ForbiddenCases, FreestyleForbidsNothing) {
    const ForbiddenCase& c = GetParam();
    Board board;
    Load(board, c, false);
    EXPECT_FALSE(board.IsForbidden(CellIndex(c.point.first, c.point.second))) << c.name;
}

// Rows set a rule beside its exceptions. With 3, 5, 7 and 9 on row 7, a stone on 6 makes two
// fours: 4 completes 3 to 7, and 8 completes 5 to 9, so it is forbidden. With 2, 3, 5, 7 and 8 the
// same stone makes one: 9 completes 5 to 9, but 4 would join 2 to 8 into seven, which is no exact
// five. In the rows where five wins, the point completes 3 to 7 on row 7, and that outranks
// whatever the other lines make.
const ForbiddenCase kCases[] = {
    {"double three", {{5, 7}, {6, 7}, {7, 5}, {7, 6}}, {}, {7, 7}, true},
    {"diagonal double three", {{5, 5}, {6, 6}, {8, 6}, {9, 5}}, {}, {7, 7}, true},
    {"split three and three", {{5, 7}, {8, 7}, {7, 5}, {7, 6}}, {}, {7, 7}, true},
    {"two split threes", {{4, 7}, {6, 7}, {7, 4}, {7, 6}}, {}, {7, 7}, true},
    {"double four",
     {{4, 7}, {5, 7}, {6, 7}, {7, 4}, {7, 5}, {7, 6}},
     {{3, 7}, {7, 3}},
     {7, 7},
     true},
    {"double four on one line", {{3, 7}, {5, 7}, {7, 7}, {9, 7}}, {}, {6, 7}, true},
    {"double four on one line, gaps of two",
     {{2, 7}, {3, 7}, {5, 7}, {7, 7}, {8, 7}},
     {},
     {6, 7},
     false},
    {"overline", {{2, 7}, {3, 7}, {4, 7}, {6, 7}, {7, 7}}, {}, {5, 7}, true},
    {"overline of seven", {{1, 7}, {2, 7}, {3, 7}, {5, 7}, {6, 7}, {7, 7}}, {}, {4, 7}, true},
    {"five beats double three",
     {{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 5}, {7, 6}, {5, 5}, {6, 6}},
     {},
     {7, 7},
     false},
    {"five beats overline on another line",
     {{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 8}},
     {{8, 7}},
     {7, 7},
     false},
    {"five beats double four",
     {{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 4}, {7, 5}, {7, 6}, {4, 4}, {5, 5}, {6, 6}},
     {{7, 3}},
     {7, 7},
     false},
    {"four three is allowed", {{4, 7}, {5, 7}, {6, 7}, {7, 5}, {7, 6}}, {{3, 7}}, {7, 7}, false},
    {"single three", {{5, 7}, {6, 7}}, {}, {7, 7}, false},
    {"three blocked by white is no three",
     {{5, 7}, {6, 7}, {7, 5}, {7, 6}},
     {{4, 7}, {9, 7}},
     {7, 7},
     false},
    {"three closed on one side is no three",
     {{5, 7}, {6, 7}, {7, 5}, {7, 6}},
     {{4, 7}},
     {7, 7},
     false},
    // The horizontal three could only become a straight four on (5, 7) or
    // (9, 7), and both make overlines: it is no real three.
    {"false three: both four points forbidden",
     {{6, 7},
      {8, 7},
      {7, 5},
      {7, 6},
      {9, 4},
      {9, 5},
      {9, 6},
      {9, 8},
      {9, 9},
      {5, 4},
      {5, 5},
      {5, 6},
      {5, 8},
      {5, 9}},
     {},
     {7, 7},
     false},
    {"three with one forbidden four point is still real",
     {{6, 7}, {8, 7}, {7, 5}, {7, 6}, {9, 4}, {9, 5}, {9, 6}, {9, 8}, {9, 9}},
     {},
     {7, 7},
     true},
    {"edge: three against the wall is no three",
     {{0, 7}, {1, 7}, {2, 5}, {2, 6}},
     {},
     {2, 7},
     false},
    {"edge: open three one off the wall", {{1, 7}, {2, 7}, {3, 5}, {3, 6}}, {}, {3, 7}, true},
    {"edge: double four in the corner",
     {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {3, 2}, {3, 3}},
     {},
     {3, 0},
     true},
    {"edge: overline along the edge",
     {{0, 14}, {1, 14}, {2, 14}, {4, 14}, {5, 14}},
     {},
     {3, 14},
     true},
    {"edge: five along the edge", {{0, 14}, {1, 14}, {2, 14}, {4, 14}}, {{5, 14}}, {3, 14}, false},
};

INSTANTIATE_TEST_SUITE_P(Renju, ForbiddenCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ForbiddenCase>& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores, so every
                             // other character becomes an underscore: "line, gaps" turns into
                             // "line__gaps".
                             for (const char* p = info.param.name; *p; ++p) {
                                 // The cast matters because isalnum is undefined for negative
                                 // values, which a plain char can hold.
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

// A stone on column 5 would join 2 to 4 with 6 and 7 into six in a row, which is not an exact five
// for Black.
TEST(Forbidden, OverlineIsNoWinForBlackUnderRenju) {
    Board board;
    ASSERT_TRUE(MakePosition(board, {{2, 7}, {3, 7}, {4, 7}, {6, 7}, {7, 7}}, {}, kBlack, true));
    const int cell = CellIndex(5, 7);
    EXPECT_EQ(board.FlagCount(kFlagFive, kBlack), 0);
    EXPECT_FALSE(board.Flags(cell, kBlack) & kFlagFive);
    // The rule is switched with the stones already on the board, so the flags must follow the
    // change without anything being placed again.
    board.SetRenju(false);
    EXPECT_TRUE(board.Flags(cell, kBlack) & kFlagFive);
}

// The same five stones as in the test above, now White's. Renju is on here too, yet the six still
// counts as a five, since the exact length is asked of Black alone.
TEST(Forbidden, WhiteOverlineWins) {
    Board board;
    ASSERT_TRUE(MakePosition(board, {}, {{2, 7}, {3, 7}, {4, 7}, {6, 7}, {7, 7}}, kWhite, true));
    EXPECT_TRUE(board.Flags(CellIndex(5, 7), kWhite) & kFlagFive);
}

}  // namespace
}  // namespace qipan::gomoku
