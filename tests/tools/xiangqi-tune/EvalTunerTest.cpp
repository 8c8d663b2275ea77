#include <gtest/gtest.h>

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

}  // namespace
