// The match runner's statistics (Elo with error bars, the sequential test)
// and its opening set.
#include <gtest/gtest.h>

#include <cmath>

#include "OpeningSet.h"
#include "Sprt.h"

namespace {

using qipan::xiangqi::match::EstimateElo;
using qipan::xiangqi::match::MatchTally;
using qipan::xiangqi::match::SprtBounds;
using qipan::xiangqi::match::SprtDecide;
using qipan::xiangqi::match::SprtLlr;
using qipan::xiangqi::match::SprtVerdict;

// The tally is wins, draws, losses, and a draw is worth half: (60 + 10) / 100 = 0.7. The Elo
// follows as -400 * log10(1 / 0.7 - 1), about 147.2.
TEST(MatchStats, EloOfAScoreWithItsInterval) {
    const auto e = EstimateElo({60, 20, 20});
    EXPECT_DOUBLE_EQ(e.score, 0.7);
    EXPECT_NEAR(e.elo, 147.2, 0.1);
    EXPECT_LT(e.low, e.elo);
    EXPECT_GT(e.high, e.elo);
    // 1.96 standard errors of the mean score (0.4 per game over 100 games).
    EXPECT_NEAR(e.high, -400.0 * std::log10(1.0 / (0.7 + 1.96 * 0.04) - 1.0), 0.1);

    // An even score lies at the middle of the logistic curve, so the Elo is 0 and the two ends of
    // the interval mirror each other.
    const auto even = EstimateElo({30, 40, 30});
    EXPECT_DOUBLE_EQ(even.elo, 0.0);
    EXPECT_NEAR(even.low, -even.high, 1e-9);
}

// With ten wins the score is 1, where 1 / score - 1 is 0 and its logarithm is infinite, so the
// estimate has to be held short of that. The upper end equals the estimate because no higher score
// exists. An empty tally gives 0 and not a division by zero.
TEST(MatchStats, ASweepStaysFinite) {
    const auto e = EstimateElo({10, 0, 0});
    EXPECT_TRUE(std::isfinite(e.elo));
    EXPECT_GT(e.elo, 300.0);
    EXPECT_LT(e.low, e.elo - 50.0);  // ten games leave room below
    EXPECT_DOUBLE_EQ(e.high, e.elo);
    EXPECT_DOUBLE_EQ(EstimateElo({}).elo, 0.0);
}

// The expected ratio is games * (s1 - s0) * (2 * mean - s0 - s1) / (2 * variance): 100 * 0.04307 *
// 0.35693 / 0.32 is about 4.80.
TEST(MatchStats, LikelihoodRatioAndBounds) {
    const SprtBounds b;  // 0 against 30 Elo, 5 % errors both ways
    EXPECT_NEAR(b.Lower(), std::log(0.05 / 0.95), 1e-12);
    EXPECT_NEAR(b.Upper(), std::log(0.95 / 0.05), 1e-12);
    // Mean 0.7, variance 0.16 per game, score 0.5 under H0 and 0.54307 under H1.
    EXPECT_NEAR(SprtLlr({60, 20, 20}, b), 4.80, 0.01);
    EXPECT_LT(SprtLlr({20, 20, 60}, b), 0.0);
    // Five draws have a variance of 0, which would otherwise be a divisor.
    EXPECT_DOUBLE_EQ(SprtLlr({0, 5, 0}, b), 0.0);  // no spread yet
}

// The bounds are about -2.94 and 2.94. An even score over 100 games gives a ratio near -0.46, so
// the test goes on. The same score over 1000 games gives about -4.6, which is below the lower
// bound.
TEST(MatchStats, TheTestStopsOnlyWhenTheGamesTell) {
    const SprtBounds b;
    struct Case {
        MatchTally tally;
        SprtVerdict verdict;
    };
    const Case cases[] = {
        {{60, 20, 20}, SprtVerdict::AcceptH1},     // clearly better
        {{20, 20, 60}, SprtVerdict::AcceptH0},     // clearly worse
        {{40, 20, 40}, SprtVerdict::Continue},     // even, still too few games for H0
        {{400, 200, 400}, SprtVerdict::AcceptH0},  // even over many games: not 30 Elo better
        {{2, 0, 1}, SprtVerdict::Continue},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SprtDecide(c.tally, b), c.verdict)
            << "+" << c.tally.wins << " =" << c.tally.draws << " -" << c.tally.losses;
    }
}

// Two numbers, or four with both error rates, are accepted, while three are not. The second Elo
// has to be above the first, so "30,0" is refused, and an error rate of 0.6 is too large.
TEST(MatchStats, BoundsFromText) {
    struct Case {
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {"0,30", true},       {"-5,10,0.05,0.1", true}, {"30,0", false},  {"a,b", false},
        {"0", false},         {"0,30,0.6,0.05", false}, {"0,30x", false}, {"", false},
        {"0,30,0.05", false},
    };
    for (const auto& c : cases) {
        SprtBounds b;
        // A marker that none of the texts contains: it must be overwritten on success and still be
        // there after a refusal.
        b.elo1 = 99.0;
        std::string error;
        EXPECT_EQ(qipan::xiangqi::match::ParseSprtBounds(c.text, b, error), c.ok) << c.text;
        if (c.ok) {
            EXPECT_NE(b.elo1, 99.0) << c.text;
        } else {
            EXPECT_EQ(b.elo1, 99.0) << c.text;
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
    SprtBounds b;
    std::string error;
    // The two error rates differ here so that reading them in the wrong order would show.
    ASSERT_TRUE(qipan::xiangqi::match::ParseSprtBounds("-5,10,0.01,0.1", b, error));
    EXPECT_EQ(b.elo0, -5.0);
    EXPECT_EQ(b.alpha, 0.01);
    EXPECT_EQ(b.beta, 0.1);
}

// A # ends the line wherever it stands, so the moves before it still count. Indented lines are
// read like others, and openings may differ in length.
TEST(MatchOpenings, ReadsLinesSkippingCommentsAndBlankLines) {
    std::vector<qipan::xiangqi::match::Opening> openings;
    std::string error;
    ASSERT_TRUE(qipan::xiangqi::match::ParseOpenings(
        "# two openings\n\nh2e2 h9g7  # central cannon\n  c3c4 g6g5 b0c2\n", "text", openings,
        error))
        << error;
    ASSERT_EQ(openings.size(), 2u);
    EXPECT_EQ(openings[0], (qipan::xiangqi::match::Opening{"h2e2", "h9g7"}));
    EXPECT_EQ(openings[1].size(), 3u);
}

// Moves are checked in sequence on the board: after h2e2 the square h2 is empty, so h2e3 is
// illegal. Line numbers start at 1 and count lines of the text. A text with only comments is an
// error too.
TEST(MatchOpenings, RefusesIllegalMovesAndEmptySets) {
    struct Case {
        const char* text;
        const char* named;
    };
    const Case cases[] = {
        {"h2e2 h9g7\nh2e2 h2e3\n", "line 2: illegal move 'h2e3'"},
        {"h2e2 zz\n", "line 1: illegal move 'zz'"},
        {"# nothing\n\n", "holds no opening"},
    };
    for (const auto& c : cases) {
        // Filled beforehand to show that a refused text leaves the caller's list as it was,
        // without the openings read before the bad line.
        std::vector<qipan::xiangqi::match::Opening> openings{{"kept"}};
        std::string error;
        EXPECT_FALSE(qipan::xiangqi::match::ParseOpenings(c.text, "set", openings, error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_EQ(openings.size(), 1u);
    }
    std::vector<qipan::xiangqi::match::Opening> openings;
    std::string error;
    EXPECT_FALSE(qipan::xiangqi::match::ReadOpenings("/nonexistent/openings.txt", openings, error));
    EXPECT_NE(error.find("/nonexistent/openings.txt"), std::string::npos);
}

// Reads the real file from the source tree, so an edit to it that adds an illegal move or an
// opening of fewer than four plies fails here.
TEST(MatchOpenings, TheShippedSetIsLargeAndPlayable) {
    std::vector<qipan::xiangqi::match::Opening> openings;
    std::string error;
    ASSERT_TRUE(qipan::xiangqi::match::ReadOpenings(
        std::string(QIPAN_TEST_SOURCE_DIR) + "/tools/xiangqi-match/openings.txt", openings, error))
        << error;
    EXPECT_GE(openings.size(), 50u);
    for (const auto& o : openings) {
        EXPECT_GE(o.size(), 4u);
    }
}

}  // namespace
