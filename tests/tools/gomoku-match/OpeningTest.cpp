// Opening text form, the file reader, drawn shapes and symmetric duplicates.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "Opening.h"
#include "OpeningGenerator.h"

namespace qipan::gomoku::match {
namespace {

// The expected opening is compared only when ok is true; for refused lines it is just a filler.
struct ParseCase {
    const char* line;
    bool ok;
    Opening expected;
};

TEST(OpeningText, ParsesPointsCommentsAndRefusesBadPoints) {
    // Coordinates run from 0 to 14, so 0 and 14 are accepted while -1 and 15 are refused on either
    // axis. Blank and comment-only lines succeed with no stones, which differs from an error. The
    // second row puts a valid-looking point inside its comment to show that text after # is not
    // parsed.
    const ParseCase cases[] = {
        {"7,7 8,8 6,8", true, {{7, 7}, {8, 8}, {6, 8}}},
        {"  7,7\t8,8  # comment 1,1", true, {{7, 7}, {8, 8}}},
        {"0,0 14,14", true, {{0, 0}, {14, 14}}},
        {"", true, {}},
        {"# only a comment", true, {}},
        {"7;7", false, {}},
        {"15,3", false, {}},
        {"3,15", false, {}},
        {"-1,2", false, {}},
        {"7,7 7,7", false, {}},
        {"7,7,7", false, {}},
        {"a,b", false, {}},
        {"7,", false, {}},
        {"123,4", false, {}},
    };
    for (const ParseCase& c : cases) {
        // The opening starts with a stray stone, so a successful parse must replace the old
        // contents, even when the line is empty.
        Opening opening{{1, 1}};
        std::string error;
        EXPECT_EQ(ParseOpening(c.line, opening, error), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(opening, c.expected) << c.line;
        } else {
            EXPECT_FALSE(error.empty()) << c.line;
        }
    }
}

TEST(OpeningText, FormatReadsBack) {
    const Opening opening{{7, 7}, {8, 6}, {10, 9}, {0, 14}};
    EXPECT_EQ(FormatOpening(opening), "7,7 8,6 10,9 0,14");
    Opening back;
    std::string error;
    ASSERT_TRUE(ParseOpening(FormatOpening(opening), back, error));
    EXPECT_EQ(back, opening);
}

// The process id in the file name keeps test processes that run at the same time apart. Tests
// within one process share the name, so TearDown removes the file after each.
class OpeningFile : public ::testing::Test {
protected:
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test loads it.
    void Write(const std::string& text) { std::ofstream(path_) << text; }
    void TearDown() override { std::filesystem::remove(path_); }
    std::string path_ = (std::filesystem::temp_directory_path() /
                         ("gomoku-openings-" + std::to_string(::getpid()) + ".txt"))
                            .string();
};

// Four lines hold two openings: the comment line and the blank line must not add empty entries, so
// index 1 is the last line.
TEST_F(OpeningFile, ReadsOpeningsSkippingCommentsAndBlankLines) {
    Write("# set\n7,7 8,8 6,8\n\n7,7 6,6   # score 3\n");
    std::vector<Opening> openings;
    std::string error;
    ASSERT_TRUE(LoadOpenings(path_, openings, error)) << error;
    ASSERT_EQ(openings.size(), 2u);
    EXPECT_EQ(openings[1], (Opening{{7, 7}, {6, 6}}));
}

// The bad point is on the second line, and lines are counted from 1, so the message must contain
// ":2:".
TEST_F(OpeningFile, NamesTheLineOfABadPoint) {
    Write("7,7 8,8\n7,7 99,1\n");
    std::vector<Opening> openings;
    std::string error;
    EXPECT_FALSE(LoadOpenings(path_, openings, error));
    EXPECT_NE(error.find(":2:"), std::string::npos) << error;
}

TEST(OpeningFileMissing, IsAnError) {
    std::vector<Opening> openings;
    std::string error;
    EXPECT_FALSE(LoadOpenings("/nonexistent/openings.txt", openings, error));
    EXPECT_FALSE(error.empty());
}

// The larger of the two axis distances, so a diagonal neighbour is at distance 1: from 7,7 to 9,6
// the steps are 2 and 1, giving 2.
int Distance(const std::pair<int, int>& a, const std::pair<int, int>& b) {
    return std::max(std::abs(a.first - b.first), std::abs(a.second - b.second));
}

TEST(OpeningShapeDraw, StonesAreCompactAroundTheCentre) {
    const OpeningShape shape;
    // A constant seed lets a failing draw be repeated.
    std::mt19937 rng(7);
    std::set<std::size_t> sizes;
    for (int n = 0; n < 500; ++n) {
        const Opening o = DrawShape(rng, shape);
        sizes.insert(o.size());
        ASSERT_GE(static_cast<int>(o.size()), shape.minStones);
        ASSERT_LE(static_cast<int>(o.size()), shape.maxStones);
        EXPECT_EQ(o[0], std::make_pair(7, 7));
        // The second stone touches the centre stone, so the loop below starts at index 2 and tests
        // the looser radius and reach limits.
        EXPECT_EQ(Distance(o[0], o[1]), 1);
        std::set<std::pair<int, int>> distinct(o.begin(), o.end());
        EXPECT_EQ(distinct.size(), o.size());
        for (std::size_t i = 2; i < o.size(); ++i) {
            EXPECT_LE(Distance(o[i], {7, 7}), shape.radius);
            bool nearOpponent = false;
            for (std::size_t j = 0; j < i; ++j) {
                // Colours alternate, so an odd index difference means an opposing stone. Stone 4,
                // for example, is compared with stones 3 and 1 but not 2 and 0, and one of them
                // within reach is enough.
                nearOpponent |= (i - j) % 2 == 1 && Distance(o[i], o[j]) <= shape.reach;
            }
            EXPECT_TRUE(nearOpponent) << FormatOpening(o);
        }
    }
    EXPECT_EQ(sizes.size(), 5u);  // every count from 3 to 7 occurs
}

// The quarter turn takes an offset (dx, dy) from the centre to (-dy, dx): 9,6 is (2, -1) from 7,7,
// which becomes (1, 2), or 8,9. Colour follows from the parity of the index, so reordering keeps
// each stone on an even or odd place, while the swap moves it to the other and must give a
// different position.
TEST(OpeningShapeDraw, SymmetricAndReorderedOpeningsAreOnePosition) {
    const Opening a{{7, 7}, {8, 8}, {6, 8}, {9, 6}};
    const Opening mirrored{{7, 7}, {6, 8}, {8, 8}, {5, 6}};   // x -> 14 - x
    const Opening turned{{7, 7}, {6, 8}, {6, 6}, {8, 9}};     // quarter turn
    const Opening reordered{{6, 8}, {9, 6}, {7, 7}, {8, 8}};  // same stones per colour
    const Opening swapped{{8, 8}, {7, 7}, {9, 6}, {6, 8}};    // colours exchanged
    EXPECT_EQ(CanonicalPosition(a), CanonicalPosition(mirrored));
    EXPECT_EQ(CanonicalPosition(a), CanonicalPosition(turned));
    EXPECT_EQ(CanonicalPosition(a), CanonicalPosition(reordered));
    EXPECT_NE(CanonicalPosition(a), CanonicalPosition(swapped));
}

}  // namespace
}  // namespace qipan::gomoku::match
