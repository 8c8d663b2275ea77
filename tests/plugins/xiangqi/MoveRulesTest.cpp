/*
 * Checks the move generator against positions whose legal moves are written out by hand. Each
 * table row sets up a FEN, generates all legal moves and keeps those of one square, and the result
 * must equal the expected set, so both missing and extra moves fail. Because the moves are fully
 * legal ones, the rows also cover pins and generals facing each other. Two further tests cover a
 * position in check, and making and taking back each first move.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <set>
#include <string>

#include "xiangqi/core/Notation.h"
#include "xiangqi/core/Position.h"

namespace {

// One position and the square to look at. The piece on that square must belong to the side the FEN
// puts on move, since moves are generated for that side only.
struct PieceCase {
    const char* name;
    const char* fen;
    const char* from;
    std::set<std::string> targets;  // legal destinations, coordinate text
};

// gtest finds this through the namespace of PieceCase, so the two must stay together. With it a
// failing row is printed by its name.
void PrintTo(const PieceCase& c, std::ostream* os) {
    *os << c.name;
}

// Returns an empty set both for a piece that cannot move and for a square that holds no piece of
// the side to move. The square text must be a file letter and one digit.
std::set<std::string> LegalTargets(qipan::xiangqi::Position& pos, const std::string& from) {
    // Text ranks count up from red's back row while board rows count down from the top, so "e2"
    // becomes file 4, row 9 - 2 = 7.
    const qipan::xiangqi::Square sq =
        qipan::xiangqi::MakeSquare(from[0] - 'a', 9 - (from[1] - '0'));
    qipan::xiangqi::MoveList list;
    pos.GenerateLegal(list);
    std::set<std::string> out;
    for (qipan::xiangqi::Move m : list) {
        // Move text is origin then destination, two characters each, so dropping the first two of
        // "h2e2" leaves "e2".
        if (qipan::xiangqi::MoveFrom(m) == sq) {
            out.insert(qipan::xiangqi::MoveToText(m).substr(2));
        }
    }
    return out;
}

// Most rows are built around a move that must be absent. In the first, d1 is missing because the
// black general on d9 would face the red one down an open file. In the second elephant row, a4 and
// e4 style moves need no listing beyond a2 and e2 because the river stops the rest.
const PieceCase kCases[] = {
    {"general stays in the palace and never faces the other general",
     "3k5/9/9/9/9/9/9/9/4K4/9 w",
     "e1",
     {"e0", "e2", "f1"}},
    {"advisor moves diagonally inside the palace",
     "3k5/9/9/9/9/9/9/9/4A4/5K3 w",
     "e1",
     {"d0", "d2", "f2"}},
    {"elephant is blocked at the eye", "3k5/9/9/9/9/9/9/4B4/3N5/5K3 w", "e2", {"g0", "c4", "g4"}},
    {"elephant never crosses the river", "3k5/9/9/9/9/2B6/9/9/9/5K3 w", "c4", {"a2", "e2"}},
    {"horse is blocked at the leg",
     "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w",
     "b0",
     {"a2", "c2"}},
    {"chariot slides until a piece",
     "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w",
     "a0",
     {"a1", "a2"}},
    {"cannon captures over exactly one screen",
     "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w",
     "h2",
     {"i2", "g2", "f2", "e2", "d2", "c2", "h1", "h3", "h4", "h5", "h6", "h9"}},
    {"cannon cannot capture its own side or over two screens",
     "3k5/9/9/p8/9/P8/P8/9/9/C4K3 w",
     "a0",
     {"a1", "a2", "b0", "c0", "d0", "e0"}},
    {"soldier only advances before the river",
     "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w",
     "e3",
     {"e4"}},
    {"soldier also moves sideways after the river",
     "3k5/9/9/9/4P4/9/9/9/9/5K3 w",
     "e5",
     {"e6", "d5", "f5"}},
    {"soldier on the last row only moves sideways", "P2k5/9/9/9/9/9/9/9/9/5K3 w", "a9", {"b9"}},
    {"black soldier on red's back row moves sideways", "3k5/9/9/9/9/9/9/9/9/p4K3 b", "a0", {"b0"}},
    {"a pinned chariot keeps to the file",
     "4k4/4r4/9/9/9/9/9/4R4/9/4K4 w",
     "e2",
     {"e1", "e3", "e4", "e5", "e6", "e7", "e8"}},
    {"moving the screen of a cannon check escapes it",
     "4k4/4c4/9/9/9/9/9/4N4/9/4K4 w",
     "e2",
     {"d4", "f4", "c3", "g3", "c1", "g1", "d0", "f0"}},
    {"a horse shielding its general from a chariot stays",
     "4k4/4r4/9/9/9/9/9/4N4/9/4K4 w",
     "e2",
     {}},
};

class PieceMoves : public ::testing::TestWithParam<PieceCase> {};

TEST_P(PieceMoves, HasExactlyTheLegalDestinations) {
    const PieceCase& c = GetParam();
    qipan::xiangqi::Position pos;
    std::string error;
    ASSERT_TRUE(pos.SetFen(c.fen, &error)) << error;
    EXPECT_EQ(LegalTargets(pos, c.from), c.targets) << c.name;
}

// Turns each table row into its own test, so a new row needs no other change and one failure does
// not hide the others.
INSTANTIATE_TEST_SUITE_P(Rules, PieceMoves, ::testing::ValuesIn(kCases));

// The chariot on e5 checks the general on e0. The general may not go to e1, still on the file, nor
// to d0, where it would face the general on d9, which leaves f0. The horse on c2 can block on e3
// or e1.
TEST(MoveRulesTest, EscapingCheckIsRequired) {
    qipan::xiangqi::Position pos;
    // Black chariot checks along the e-file; red must block, capture or move.
    ASSERT_TRUE(pos.SetFen("3k5/9/9/9/4r4/9/9/2N6/9/4K4 w"));
    ASSERT_TRUE(pos.InCheck());
    qipan::xiangqi::MoveList list;
    pos.GenerateLegal(list);
    std::set<std::string> moves;
    for (qipan::xiangqi::Move m : list) {
        moves.insert(qipan::xiangqi::MoveToText(m));
    }
    EXPECT_EQ(moves, (std::set<std::string>{"e0f0", "c2e3", "c2e1"}));
}

TEST(MoveRulesTest, MakeAndUnmakeRestoreEverything) {
    qipan::xiangqi::Position pos;
    const auto key = pos.Key();
    qipan::xiangqi::MoveList list;
    pos.GenerateLegal(list);
    // The list is generated once, and its moves stay valid only because each UnmakeMove brings the
    // start position back. Key and FEN are both compared, since either could be restored while the
    // other is not.
    for (qipan::xiangqi::Move m : list) {
        pos.MakeMove(m);
        pos.UnmakeMove();
        ASSERT_EQ(pos.Key(), key);
        ASSERT_EQ(pos.Fen(), std::string(qipan::xiangqi::Position::kStartFen));
    }
}

}  // namespace
