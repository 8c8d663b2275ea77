/*
 * Checks that Gomoku points and their texts convert both ways, and that what lies off the board is
 * refused in either direction.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/notation/GomokuNotation.h"

namespace qipan::notation {
namespace {

struct KnownPoint {
    GomokuPoint point;
    const char* text;
};

TEST(GomokuNotation, CornersCentreAndEdgesHaveTheirNames) {
    const std::vector<KnownPoint> points = {
        {{0, 0}, "A1"},  {{14, 0}, "O1"}, {{0, 14}, "A15"}, {{14, 14}, "O15"}, {{7, 7}, "H8"},
        {{8, 9}, "I10"}, {{0, 7}, "A8"},  {{14, 7}, "O8"},  {{7, 0}, "H1"},    {{7, 14}, "H15"},
    };
    // Each pair is tested both ways, so a row flipped in both directions would still show.
    for (const KnownPoint& known : points) {
        EXPECT_EQ(GomokuText(known.point), known.text);
        EXPECT_EQ(ParseGomoku(known.text), known.point) << known.text;
    }
    EXPECT_EQ(ParseGomoku("h8"), (GomokuPoint{7, 7}));
}

TEST(GomokuNotation, PointsOffTheBoardAreRefused) {
    // A leading zero as in A01 and trailing text as in H8x are refused too.
    for (const char* text : {"", "H", "H0", "H16", "P1", "A01", "H8x", "@3", "H-1", "1H"}) {
        EXPECT_FALSE(ParseGomoku(text).has_value()) << text;
    }
    // A point off the board has an empty text.
    EXPECT_EQ(GomokuText({15, 0}), "");
    EXPECT_EQ(GomokuText({0, -1}), "");
}

}  // namespace
}  // namespace qipan::notation
