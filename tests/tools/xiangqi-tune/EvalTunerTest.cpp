#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EvalTuner.h"

namespace {

using namespace qipan::xiangqi;
using namespace qipan::xiangqi::tune;

// The opening of a recorded game: the central cannon takes a soldier and the
// horse takes the cannon back.
const std::string kGame = "game 3 1-0 checkmate: h2e2 h9g7 h0g2 i9h9 i0h0 b9c7 e2e6 c7e6 b0c2";

TEST(XiangqiEvalTunerTest, ReadsTheQuietPositionsOfALoggedGame) {
    std::vector<Sample> samples;
    ASSERT_TRUE(SamplesOfGame(kGame, 0, samples));
    // Nine positions before a move; the three around the two captures are
    // left out.
    EXPECT_EQ(samples.size(), 6u);
    for (const Sample& s : samples) {
        EXPECT_EQ(s.result, 1.0);
    }
    std::vector<Sample> later;
    ASSERT_TRUE(SamplesOfGame(kGame, 4, later));
    EXPECT_EQ(later.size(), 2u);
}

TEST(XiangqiEvalTunerTest, RefusesLinesThatAreNotGames) {
    const std::string bad[] = {
        "",
        "game 3 2-0 checkmate: h2e2",            // no such result
        "game 3 1-0 checkmate h2e2",             // no move list
        "game 3 1/2-1/2 repetition: h2e2 h2e2",  // the second move is not legal
        "match 3 1-0 checkmate: h2e2",
    };
    for (const std::string& line : bad) {
        std::vector<Sample> samples;
        EXPECT_FALSE(SamplesOfGame(line, 0, samples)) << line;
        EXPECT_TRUE(samples.empty()) << line;
    }
}

TEST(XiangqiEvalTunerTest, FittingLowersTheError) {
    // Synthetic samples whose result follows a term the engine weighs at 0:
    // the fit gives that term weight and the error drops.
    std::vector<Sample> samples;
    for (int i = -10; i <= 10; ++i) {
        Sample s;
        s.terms.counts[kTermSoldierAcross] = i;
        s.result = i > 0 ? 1.0 : i < 0 ? 0.0 : 0.5;
        s.target = s.result;
        samples.push_back(s);
    }
    Weights start = EngineWeights();
    start[kTermSoldierAcross] = 0;
    const double scale = 0.01;
    const Weights fitted = Fit(start, scale, samples, 200, 0.0, true);
    EXPECT_GT(fitted[kTermSoldierAcross], 20.0);
    EXPECT_LT(Error(fitted, scale, samples), Error(start, scale, samples) / 2);
    EXPECT_EQ(fitted[kTermChariot], start[kTermChariot]);  // material kept
}

TEST(XiangqiEvalTunerTest, SearchScoresAreFromRedsViewAndBlendWithTheResult) {
    // Red is a chariot up; whoever is to move, the search sees red ahead.
    std::vector<Sample> samples(2);
    samples[0].fen = "3k5/9/9/9/9/9/9/9/4R4/4K4 w";
    samples[1].fen = "3k5/9/9/9/9/9/9/9/4R4/4K4 b";
    samples[0].result = samples[1].result = 0.0;  // a result the search disagrees with
    LabelBySearch(samples, 3, 0, 2);
    for (const Sample& s : samples) {
        EXPECT_GT(s.searchScore, 500) << s.fen;
    }
    BlendTargets(samples, 0.01, 1.0);
    EXPECT_EQ(samples[0].target, 0.0);  // the result alone
    BlendTargets(samples, 0.01, 0.0);
    EXPECT_GT(samples[0].target, 0.99);  // the search alone
    BlendTargets(samples, 0.01, 0.5);
    EXPECT_NEAR(samples[1].target, 0.5, 0.01);  // half of a lost game, half of a won one
}

TEST(XiangqiEvalTunerTest, TheScaleFollowsTheResultsNotTheTargets) {
    // Results that follow the score at scale 0.01; targets that say nothing.
    std::vector<Sample> samples;
    for (int i = -40; i <= 40; ++i) {
        Sample s;
        s.terms.fixed = 20 * i;
        s.result = 1.0 / (1.0 + std::exp(-0.01 * 20 * i));
        s.target = 0.5;
        samples.push_back(s);
    }
    EXPECT_NEAR(FitScale(EngineWeights(), samples), 0.01, 0.001);
}

}  // namespace
