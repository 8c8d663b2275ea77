// What the game reads off a Chinese chess board by itself: check, the taken
// pieces and bare material, on boards set up from FEN text in either
// orientation of the screen.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

#include "game/CnChessBoardFacts.h"

namespace qipan {
namespace {

namespace facts = CnChessBoardFacts;

// The board field of a FEN as the screen shows it: with `turned` the board
// is seen from Black's side (the black general at the bottom).
facts::Squares Board(std::string_view fen, bool turned = false) {
    // Squares nobody writes to stay 0, which stands for an empty point or the border round the
    // board.
    facts::Squares squares{};
    // A letter's position here is its piece kind, from 0 for the general to 6 for the soldier.
    // Only these seven letters may appear in a FEN passed in, in either case.
    const std::string_view codes = "kabnrcp";
    std::int32_t x = 0;
    std::int32_t y = 0;
    for (const char c : fen) {
        if (c == ' ') {
            break;
        }
        if (c == '/') {
            ++y;
            x = 0;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            x += c - '0';
            continue;
        }
        const auto kind = static_cast<std::int32_t>(
            codes.find(static_cast<char>(std::tolower(static_cast<unsigned char>(c)))));
        // Red pieces run from 8 and black ones from 16: 'C' is kind 5 and becomes 13, 'p' is kind
        // 6 and becomes 22.
        const std::int32_t code =
            (std::isupper(static_cast<unsigned char>(c)) != 0 ? 8 : 16) + kind;
        // Turning the board mirrors both axes, a half turn and not a flip. The red general at (4,
        // 9) lands on (4, 0).
        const std::int32_t vx = turned ? 8 - x : x;
        const std::int32_t vy = turned ? 9 - y : y;
        // The 9 by 10 board sits inside a 16-wide grid, three squares in from the left and the
        // top. Point (0, 0) is 51 and point (8, 9) is 11 + 12 * 16 = 203.
        squares[static_cast<std::size_t>((vx + 3) + (vy + 3) * 16)] = code;
        ++x;
    }
    return squares;
}

constexpr std::string_view kStart = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR";

// One position and the side whose general is asked about. ChessType::Black is the side with the
// red pieces and ChessType::White the side with the black ones, so the cases read against the
// colour names.
struct CheckCase {
    const char* what;
    const char* fen;
    ChessType side;
    bool check;
};

TEST(CnChessBoardFacts, CheckByEveryAttacker) {
    // The red general mostly stands on file 3, off the black general's file 4, so that facing
    // generals do not give check in a case meant for another piece. In the blocked horse case the
    // horse on (3, 2) aims at (4, 0) and the piece on (3, 1) stands on its leg.
    const CheckCase cases[] = {
        {"start, red", kStart.data(), ChessType::Black, false},
        {"start, black", kStart.data(), ChessType::White, false},
        {"chariot on the open file", "4k4/9/9/9/9/9/9/9/4R4/3K5", ChessType::White, true},
        {"chariot behind a piece", "4k4/4a4/9/9/9/9/9/9/4R4/3K5", ChessType::White, false},
        {"chariot on the rank", "R2k5/9/9/9/9/9/9/9/9/4K4", ChessType::White, true},
        {"cannon with one screen", "4k4/4a4/9/9/9/9/9/4C4/9/3K5", ChessType::White, true},
        {"cannon without a screen", "4k4/9/9/9/9/9/9/4C4/9/3K5", ChessType::White, false},
        {"cannon with two screens", "4k4/4a4/4p4/9/9/9/9/4C4/9/3K5", ChessType::White, false},
        {"horse, leg free", "4k4/9/3N5/9/9/9/9/9/9/3K5", ChessType::White, true},
        {"horse, leg blocked", "4k4/3a5/3N5/9/9/9/9/9/9/3K5", ChessType::White, false},
        {"horse across, leg free", "4k4/2N6/9/9/9/9/9/9/9/3K5", ChessType::White, true},
        {"horse across, leg blocked", "4k4/2Na5/9/9/9/9/9/9/9/3K5", ChessType::White, false},
        {"soldier in front", "9/4k4/4P4/9/9/9/9/9/9/3K5", ChessType::White, true},
        {"soldier beside", "9/3Pk4/9/9/9/9/9/9/9/3K5", ChessType::White, true},
        {"soldier behind cannot take back", "4P4/4k4/9/9/9/9/9/9/9/3K5", ChessType::White, false},
        {"black soldier in front of red", "4k4/9/9/9/9/9/9/9/4p4/4K4", ChessType::Black, true},
        {"black horse on red", "3k5/9/9/9/9/9/9/5n3/9/4K4", ChessType::Black, true},
        {"generals facing", "4k4/9/9/9/9/9/9/9/9/4K4", ChessType::Black, true},
        {"no side", kStart.data(), ChessType::Watch, false},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        // InCheck is given no orientation. A soldier's forward direction is reversed on the turned
        // board, so it has to be worked out from the squares.
        EXPECT_EQ(facts::InCheck(Board(c.fen), c.side), c.check);
        // Seen from the other side of the table the facts are the same.
        EXPECT_EQ(facts::InCheck(Board(c.fen, true), c.side), c.check);
    }
}

TEST(CnChessBoardFacts, TheGeneralIsFoundWhereItStands) {
    const facts::Squares start = Board(kStart);
    EXPECT_EQ(facts::GeneralSquare(start, ChessType::Black), (4 + 3) + (9 + 3) * 16);
    EXPECT_EQ(facts::GeneralSquare(start, ChessType::White), (4 + 3) + (0 + 3) * 16);
    EXPECT_EQ(facts::GeneralSquare(Board(kStart, true), ChessType::Black), (4 + 3) + (0 + 3) * 16);
    // With no black general on the board the result is empty, not some square number.
    EXPECT_FALSE(facts::GeneralSquare(Board("9/9/9/9/9/9/9/9/9/4K4"), ChessType::White));
}

TEST(CnChessBoardFacts, BareMaterialNeedsNoAttackerOnEitherSide) {
    EXPECT_FALSE(facts::BareMaterial(Board(kStart)));
    // Generals, advisors and elephants cannot win. The next two boards show that a single soldier
    // or horse, on either side, is enough to end that.
    EXPECT_TRUE(facts::BareMaterial(Board("3akab2/9/9/9/9/9/9/9/9/2BAKAB2")));
    EXPECT_FALSE(facts::BareMaterial(Board("3akab2/9/9/9/9/9/6P2/9/9/2BAKAB2")));
    EXPECT_FALSE(facts::BareMaterial(Board("3akab2/9/9/9/9/9/9/9/9/2BAKAB1n")));
}

TEST(CnChessBoardFacts, TakenPiecesAreThoseMissingSinceTheStartStrongestFirst) {
    const facts::Squares start = Board(kStart);
    // Red lost a chariot, a soldier and a cannon; Black lost one soldier.
    const facts::Squares now = Board("rnbakabnr/9/1c5c1/p3p1p1p/9/9/P1P3P1P/7C1/9/1NBAKABNR");
    // Red's codes 12, 13 and 14 are the chariot, the cannon and the soldier. The side passed is
    // the one that lost the pieces, not the one that took them.
    EXPECT_EQ(facts::Taken(start, now, ChessType::Black), (std::vector<std::int32_t>{12, 13, 14}));
    EXPECT_EQ(facts::Taken(start, now, ChessType::White), (std::vector<std::int32_t>{22}));
    EXPECT_TRUE(facts::Taken(start, start, ChessType::White).empty());
    EXPECT_TRUE(facts::Taken(start, now, ChessType::Watch).empty());
    // A piece moved is not taken.
    EXPECT_TRUE(facts::Taken(start,
                             Board("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/4C2C1/9/RNBAKABNR"),
                             ChessType::Black)
                    .empty());
}

}  // namespace
}  // namespace qipan
