// The line-shape table: shapes of lines written as text, the cells five away
// included (they decide an exact five under renju).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "gomoku/core/PatternTable.h"

namespace qipan::gomoku {
namespace {

// Eleven cells, the sixth ('*') the point the stone is placed on: '.' empty,
// 'X' Black, 'O' White, '#' the board's edge.
uint32_t CodeOf(const std::string& line) {
    uint32_t code = 0;
    for (int slot = 0; slot < 10; ++slot) {
        const char c = line.at(static_cast<std::size_t>(slot < 5 ? slot : slot + 1));
        const uint32_t v = c == 'X' ? kBlack : c == 'O' ? kWhite : c == '#' ? kWall : kEmpty;
        code |= v << (2 * slot);
    }
    return code;
}

struct ShapeCase {
    const char* line;
    Pattern black;  // free style
    Pattern renju;  // Black under renju (exact five)
    Pattern white;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.line;
}

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, BothColoursAndBothRules) {
    const ShapeCase& c = GetParam();
    const PatternTable& table = PatternTable::Get();
    const uint32_t code = CodeOf(c.line);
    EXPECT_EQ(table.Black(code, false), c.black);
    EXPECT_EQ(table.Black(code, true), c.renju);
    EXPECT_EQ(table.White(code), c.white);
    EXPECT_EQ(table.FreePair(code), PatternTable::PairOf(c.black, c.white));
    EXPECT_EQ(table.RenjuPair(code), PatternTable::PairOf(c.renju, c.white));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Shapes,
    ::testing::Values(
        // Five; with a sixth stone five away it is an overline under renju.
        ShapeCase{".....*XXXX.", kF5, kF5, kB1}, ShapeCase{".....*XXXXX", kF5, kOverline, kB1},
        ShapeCase{"XXXXX*.....", kF5, kOverline, kB1},
        // A straight four; its ends five apart.
        ShapeCase{"....X*XX...", kF4, kF4, kDead},
        // Completed on the left it makes six: only a four under renju.
        ShapeCase{"...X.*XXX..", kF4, kB4, kDead},
        // Two fours on one line.
        ShapeCase{"..X.X*X.X..", kF4, kDoubleFourLine, kDead},
        // Fours closed by White (for White, two stones with room on one
        // side only) or by the edge (no room for White at all).
        ShapeCase{"....O*XXX..", kB4, kB4, kB2}, ShapeCase{"....#*XXX..", kB4, kB4, kDead},
        // White: five or more always wins; Black beside it has one side.
        ShapeCase{"OOOOO*.....", kB1, kB1, kF5}, ShapeCase{"....O*OOO..", kDead, kDead, kF5},
        // No room for Black's five between White's stones, which make a
        // broken open three.
        ShapeCase{"...O.*O....", kDead, kDead, kF3}));

}  // namespace
}  // namespace qipan::gomoku
