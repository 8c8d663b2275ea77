// The tuner's model is the engine's evaluation: the shape counts weighted by
// the rule's evaluation values give the board's evaluation sums; recorded games become
// labelled quiet positions; the fit lowers the log-loss.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EvalTuner.h"

namespace qipan::gomoku::tune {
namespace {

double WeightedSum(const Counts& counts, bool renju) {
    const Weights w = EngineWeights(renju);
    double sum = 0;
    for (int i = 0; i < kSlots; ++i) {
        sum += w.values[static_cast<std::size_t>(i)] * counts[static_cast<std::size_t>(i)];
    }
    return sum;
}

struct PositionCase {
    const char* name;
    bool renju;
    std::vector<std::pair<int, int>> moves;
};

TEST(EvalTuner, WeightedCountsAreTheBoardsEvaluationSums) {
    const PositionCase cases[] = {
        {"opening", false, {{7, 7}, {8, 8}, {6, 8}}},
        {"threes and a four-three point",
         false,
         {{7, 7}, {0, 0}, {8, 7}, {0, 2}, {7, 8}, {0, 4}, {9, 9}, {14, 14}}},
        // Black's double three at 7,7: the board's summary decides what counts.
        {"renju forbidden point",
         true,
         {{5, 7}, {0, 0}, {6, 7}, {0, 2}, {7, 5}, {0, 4}, {7, 6}, {14, 14}}},
        {"middle game",
         true,
         {{7, 7}, {8, 8}, {6, 8}, {8, 6}, {8, 7}, {6, 7}, {9, 8}, {7, 9}, {5, 9}, {10, 9}}},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        board.SetRenju(c.renju);
        for (const auto& [x, y] : c.moves) {
            ASSERT_TRUE(board.Play(CellIndex(x, y)));
        }
        ASSERT_EQ(board.FlagCount(kFlagFive, kBlack) + board.FlagCount(kFlagFive, kWhite), 0);
        for (const Color colour : {kBlack, kWhite}) {
            EXPECT_DOUBLE_EQ(WeightedSum(CountShapes(board, colour), c.renju),
                             board.EvalSum(colour));
        }
    }
}

TEST(EvalTuner, GamesBecomeLabelledQuietPositions) {
    std::vector<Sample> samples;
    // Black wins with a five on the top row: positions with a five to make
    // are left out, the others are labelled by the side to move.
    ASSERT_TRUE(SamplesOfGame("B 7,7 8,8 6,7 9,9 5,7 10,10 4,7 11,11 3,7", false, 0, samples));
    ASSERT_FALSE(samples.empty());
    EXPECT_LT(samples.size(), 9u);
    EXPECT_EQ(samples[0].result, 1.0);  // Black to move on the empty board
    EXPECT_EQ(samples[1].result, 0.0);
    std::vector<Sample> skipped;
    ASSERT_TRUE(SamplesOfGame("D 7,7 8,8 6,7", false, 2, skipped));
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0].result, 0.5);

    for (const char* bad : {"", "X 7,7", "B 7,7 7,7", "B 7;7", "W 15,3", "B 7,7 8"}) {
        SCOPED_TRACE(bad);
        std::vector<Sample> none;
        EXPECT_FALSE(SamplesOfGame(bad, false, 0, none));
    }
}

TEST(EvalTuner, FitLowersTheLossOnGamesTheValuesMisjudge) {
    // Games that the side with more open twos loses: the fit must learn to
    // weigh them down against the starting values.
    std::vector<Sample> samples;
    for (int i = 0; i < 40; ++i) {
        Sample s;
        s.own[kF2 - kFirstShape] = 4 + i % 3;
        s.other[kF2 - kFirstShape] = 1;
        s.own[kF3 - kFirstShape] = i % 2;
        s.other[kF3 - kFirstShape] = 1;
        s.result = 0.0;
        samples.push_back(s);
    }
    const Weights start = EngineWeights(false);
    const double scale = 200;
    const Weights fitted = Fit(start, scale, samples, 300);
    EXPECT_LT(LogLoss(fitted, scale, samples), LogLoss(start, scale, samples) - 0.05);
    EXPECT_LT(fitted.values[kF2 - kFirstShape], start.values[kF2 - kFirstShape]);
    for (const double v : fitted.values) {
        EXPECT_GE(v, 0.0);
    }
}

}  // namespace
}  // namespace qipan::gomoku::tune
