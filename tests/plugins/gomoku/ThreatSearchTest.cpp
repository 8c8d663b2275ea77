// VCF and VCT on positions with known answers; every line found must win
// when played out.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "TestPositions.h"
#include "gomoku/core/Board.h"
#include "gomoku/core/ThreatSearch.h"

namespace qipan::gomoku {
namespace {

using testing::HasFive;
using testing::MakePosition;

// Plays the line on the board: attacker's moves at even steps must be legal,
// defences at odd steps must be on empty points, and the attacker must end
// with five. The board is restored afterwards.
void ExpectLineWins(Board& board, const ThreatSearch& search) {
    const Color attacker = board.SideToMove();
    const int length = search.LineLength();
    ASSERT_GT(length, 0);
    ASSERT_EQ(length % 2, 1) << "the line ends with the attacker's five";
    int played = 0;
    for (int i = 0; i < length; ++i) {
        const int cell = search.LineMove(i);
        const Color mover = i % 2 == 0 ? attacker : Opponent(attacker);
        ASSERT_TRUE(board.IsLegal(cell, mover)) << "step " << i;
        ASSERT_FALSE(HasFive(board, Opponent(attacker))) << "step " << i;
        ASSERT_TRUE(board.Place(cell, mover));
        ++played;
    }
    EXPECT_TRUE(HasFive(board, attacker));
    for (int i = 0; i < played; ++i) {
        board.Undo();
    }
}

struct ThreatCase {
    const char* name;
    std::vector<std::pair<int, int>> black;
    std::vector<std::pair<int, int>> white;
    Color toMove;
    bool renju;
    bool vcf;                   // a VCF exists
    bool vct;                   // a VCT exists (implied by vcf)
    std::pair<int, int> first;  // expected first move, or {-1, -1} for any
};

Board Load(const ThreatCase& c) {
    Board board;
    board.SetRenju(c.renju);
    for (const auto& [x, y] : c.black) {
        board.Place(CellIndex(x, y), kBlack);
    }
    for (const auto& [x, y] : c.white) {
        board.Place(CellIndex(x, y), kWhite);
    }
    board.SetSideToMove(c.toMove);
    return board;
}

void PrintTo(const ThreatCase& c, std::ostream* os) {
    *os << c.name;
}

class ThreatCases : public ::testing::TestWithParam<ThreatCase> {};

TEST_P(ThreatCases, VcfAnswer) {
    const ThreatCase& c = GetParam();
    Board board = Load(c);
    ThreatSearch search(board);
    search.SetNodeLimits(200000, 200000);
    const uint64_t key = board.Key();
    const bool found = search.Vcf(20);
    EXPECT_EQ(board.Key(), key);
    ASSERT_EQ(found, c.vcf) << c.name;
    if (!found) {
        return;
    }
    if (c.first.first >= 0) {
        EXPECT_EQ(search.LineMove(0), CellIndex(c.first.first, c.first.second)) << c.name;
    }
    ExpectLineWins(board, search);
}

TEST_P(ThreatCases, VctAnswer) {
    const ThreatCase& c = GetParam();
    Board board = Load(c);
    ThreatSearch search(board);
    search.SetNodeLimits(200000, 400000);
    const bool found = search.Vct(4, 12);
    ASSERT_EQ(found, c.vct) << c.name;
    if (found) {
        ExpectLineWins(board, search);
    }
}

const ThreatCase kCases[] = {
    {"double four by fours",
     {{7, 7}, {8, 7}, {9, 7}, {10, 8}, {10, 9}, {10, 10}},
     {{6, 7}, {10, 11}, {0, 0}, {0, 14}, {14, 0}},
     kBlack,
     false,
     true,
     true,
     {10, 7}},
    // Under renju the same double four is forbidden for Black; Black still
    // wins by threats: (8, 8) makes a split three on the diagonal, later
    // (10, 6) and (7, 9) build an open four across it.
    {"double four forbidden for black",
     {{7, 7}, {8, 7}, {9, 7}, {10, 8}, {10, 9}, {10, 10}},
     {{6, 7}, {10, 11}, {0, 0}, {0, 14}, {14, 0}},
     kBlack,
     true,
     false,
     true,
     {-1, -1}},
    {"four three",
     {{10, 5}, {10, 6}, {10, 7}, {8, 8}, {9, 8}},
     {{10, 4}, {0, 0}, {14, 14}, {0, 14}},
     kBlack,
     true,
     true,
     true,
     {10, 8}},
    {"white wins because black may not block",
     // White's four leaves (5, 7) as the only block, where Black would make
     // an overline.
     {{2, 7}, {3, 7}, {4, 7}, {6, 7}, {7, 7}, {5, 2}},
     {{5, 3}, {5, 4}, {5, 5}, {14, 0}},
     kWhite,
     true,
     true,
     true,
     {5, 6}},
    {"double three by threats",
     {{7, 7}, {8, 7}, {9, 9}, {9, 10}},
     {{0, 0}, {14, 14}, {0, 14}},
     kBlack,
     false,
     false,
     true,
     {-1, -1}},
    {"nothing to win", {{7, 7}}, {{8, 8}}, kBlack, false, false, false, {-1, -1}},
    {"defender's four comes first",
     // Black has a double-four chance, but White already has a four.
     {{7, 7}, {8, 7}, {9, 7}, {10, 8}, {10, 9}, {10, 10}},
     {{6, 7}, {10, 11}, {1, 1}, {2, 1}, {3, 1}, {4, 1}},
     kBlack,
     false,
     false,
     false,
     {-1, -1}},
};

INSTANTIATE_TEST_SUITE_P(Known, ThreatCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ThreatCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p) {
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

TEST(ThreatSearch, VcfForTheSideNotToMoveSeesTheThreat) {
    Board board;
    ASSERT_TRUE(MakePosition(board, {{7, 7}, {8, 7}, {9, 7}, {10, 8}, {10, 9}, {10, 10}},
                             {{6, 7}, {10, 11}, {0, 0}, {0, 14}, {14, 0}, {14, 14}}, kWhite,
                             false));
    ThreatSearch search(board);
    EXPECT_TRUE(search.VcfFor(kBlack, 10));
    EXPECT_EQ(board.SideToMove(), kWhite);
}

TEST(ThreatSearch, NodeBudgetStopsTheSearch) {
    Board board;
    ASSERT_TRUE(MakePosition(board, {{7, 7}, {8, 7}, {9, 9}, {9, 10}}, {{0, 0}, {14, 14}, {0, 14}},
                             kBlack, false));
    ThreatSearch search(board);
    search.SetNodeLimits(5, 5);
    EXPECT_FALSE(search.Vct(4, 12));
    EXPECT_TRUE(search.Aborted());
    EXPECT_LE(search.VcfNodes() + search.VctNodes(), 6);
}

}  // namespace
}  // namespace qipan::gomoku
