// Match statistics: Elo from a score, its interval over game pairs, the
// SPRT's decisions and the parsing of its bounds.
#include <gtest/gtest.h>

#include <cmath>

#include "MatchStats.h"

namespace qipan::gomoku::match {
namespace {

TEST(MatchStats, EloAndScoreAreInverse) {
    EXPECT_DOUBLE_EQ(EloFromScore(0.5), 0.0);
    EXPECT_NEAR(EloFromScore(0.75), 190.85, 0.01);
    EXPECT_NEAR(EloFromScore(0.1), -381.7, 0.1);
    for (const double elo : {-300.0, -20.0, 0.0, 55.0, 400.0}) {
        EXPECT_NEAR(EloFromScore(ScoreFromElo(elo)), elo, 1e-9);
    }
    EXPECT_TRUE(std::isinf(EloFromScore(0.0)) && EloFromScore(0.0) < 0);
    EXPECT_TRUE(std::isinf(EloFromScore(1.0)) && EloFromScore(1.0) > 0);
}

TEST(MatchStats, EstimateOverPairsHoldsTheScoreInItsInterval) {
    PairTally tally;
    // 10 pairs: 4 won both, 4 split, 2 lost both: 12 of 20 points.
    for (int i = 0; i < 4; ++i) {
        tally.Add(1, 1);
        tally.Add(1, 0);
    }
    tally.Add(0, 0);
    tally.Add(0, 0);
    const EloEstimate e = tally.Estimate();
    EXPECT_EQ(e.pairs, 10);
    EXPECT_DOUBLE_EQ(e.score, 0.6);
    EXPECT_NEAR(e.elo, EloFromScore(0.6), 1e-9);
    EXPECT_LT(e.low, e.elo);
    EXPECT_GT(e.high, e.elo);
    // Pair scores 1, 0.5, 0 (four, four, two): variance 0.14 over 10 pairs.
    EXPECT_NEAR(e.high, EloFromScore(0.6 + 1.96 * std::sqrt(0.014)), 1e-6);
    EXPECT_NEAR(e.low, EloFromScore(0.6 - 1.96 * std::sqrt(0.014)), 1e-6);
    EXPECT_EQ(tally.Counts()[4], 4);
    EXPECT_EQ(tally.Counts()[2], 4);
    EXPECT_EQ(tally.Counts()[0], 2);
}

TEST(MatchStats, SprtDecidesBothWaysAndWaitsWhenUnclear) {
    const SprtSettings bounds{0, 20, 0.05, 0.05};
    PairTally empty;
    EXPECT_EQ(empty.Llr(bounds), 0.0);
    EXPECT_EQ(empty.Verdict(bounds), SprtVerdict::kContinue);

    // A few pairs decide nothing, however one-sided.
    PairTally few;
    for (int i = 0; i + 1 < kMinSprtPairs; ++i) {
        few.Add(1, 1);
    }
    EXPECT_EQ(few.Verdict(bounds), SprtVerdict::kContinue);
    few.Add(1, 1);
    EXPECT_EQ(few.Verdict(bounds), SprtVerdict::kAcceptH1);

    PairTally stronger;
    PairTally even;
    for (int i = 0; i < 200; ++i) {
        // Three pairs in five won both, the rest split: about +240 Elo.
        stronger.Add(1, i % 5 < 3 ? 1 : 0);
    }
    for (int i = 0; i < 2000; ++i) {
        // Half the pairs split, won both as often as lost both.
        even.Add(i % 4 == 0 ? 1 : 0, i % 4 == 1 ? 0 : 1);
    }
    EXPECT_EQ(stronger.Verdict(bounds), SprtVerdict::kAcceptH1);
    EXPECT_GT(stronger.Llr(bounds), std::log(0.95 / 0.05));
    EXPECT_EQ(even.Verdict(bounds), SprtVerdict::kAcceptH0);
}

TEST(MatchStats, ParsesSprtBoundsAndRefusesBadOnes) {
    struct Case {
        const char* text;
        bool ok;
        double elo0, elo1, alpha, beta;
    };
    const Case cases[] = {
        {"0,5", true, 0, 5, 0.05, 0.05},
        {"-10,10,0.1,0.2", true, -10, 10, 0.1, 0.2},
        {"5,0", false, 0, 0, 0, 0},
        {"5,5", false, 0, 0, 0, 0},
        {"0,5x", false, 0, 0, 0, 0},
        {"0,5,0.05", false, 0, 0, 0, 0},
        {"0,5,0.6,0.05", false, 0, 0, 0, 0},
        {"0,5,0.05,0", false, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SprtSettings settings{1, 2, 0.3, 0.3};
        EXPECT_EQ(ParseSprt(c.text, settings), c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(settings.elo0, c.elo0);
            EXPECT_DOUBLE_EQ(settings.elo1, c.elo1);
            EXPECT_DOUBLE_EQ(settings.alpha, c.alpha);
            EXPECT_DOUBLE_EQ(settings.beta, c.beta);
        } else {
            EXPECT_DOUBLE_EQ(settings.elo0, 1);  // unchanged
        }
    }
}

}  // namespace
}  // namespace qipan::gomoku::match
