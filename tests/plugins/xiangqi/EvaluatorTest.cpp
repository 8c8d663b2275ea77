#include <gtest/gtest.h>

#include <string>

#include "TestPositions.h"
#include "xiangqi/core/Evaluator.h"

namespace {

using qipan::xiangqi::Evaluator;
using qipan::xiangqi::Position;

Position FromFen(const std::string& fen) {
    Position pos;
    EXPECT_TRUE(pos.SetFen(fen)) << fen;
    return pos;
}

TEST(EvaluatorTest, ScoresAPositionAsItsMirrorImage) {
    // The side to move sees the same score in a position and in the same
    // position with the board turned and the colours swapped.
    const std::string fens[] = {
        std::string(Position::kStartFen),
        "2bakab2/9/2n1c1n2/p1p1p3p/6p2/2P6/P3P1P1P/2N1C1N2/9/2BAKAB2 w",
        "r1bakab1r/9/1cn4c1/p1p1p1p1p/9/2P6/P3P1P1P/1C2C1N2/9/RNBAKAB1R b",
        "3k5/4a4/4b4/9/2p6/9/4R4/9/4A4/3AK1c2 w",
        "4k4/4a4/9/4P4/9/2R6/9/n8/4K4/9 b",
    };
    const Evaluator eval;
    for (const std::string& fen : fens) {
        EXPECT_EQ(eval.Evaluate(FromFen(fen)), eval.Evaluate(FromFen(xqtest::MirrorFen(fen))))
            << fen;
    }
}

TEST(EvaluatorTest, CountsEachTermForItsSide) {
    using namespace qipan::xiangqi;
    struct Case {
        const char* fen;
        EvalTerm term;
        int count;  // red minus black
    };
    const Case cases[] = {
        // A red chariot on a file without soldiers; the black one has a soldier on its file.
        {"r2k5/9/9/p8/9/9/9/9/9/1R2K4 w", kTermChariotOpenFile, 1},
        // A red cannon hits the black chariot over the soldier between them.
        {"3k5/9/9/9/4r4/4p4/9/9/4C4/5K3 w", kTermCannonThreat, 1},
        // Two red soldiers across the river, one on the last row (spent).
        {"P2k1P3/9/9/6P2/9/9/9/9/9/4K4 w", kTermSoldierAcross, 1},
        // Red's half holds a black horse and cannon, black's half a red chariot.
        {"3k5/9/9/9/1R7/9/4n4/2c6/9/4K4 w", kTermInvaders, 1},
        // A red chariot and horse by the black palace; the red cannon on the a-file is not.
        {"3k5/2N6/C3R4/9/9/9/9/9/9/4K4 w", kTermPalaceAttackers, 2},
        // Two red soldiers across the river without other pieces: each counts the whole 32.
        {"3k5/9/9/2P3P2/9/9/9/9/9/4K4 w", kTermSoldierLate, 64},
        // A black cannon on the red general's file with nothing between.
        {"3k5/9/9/9/9/4c4/9/9/9/4K4 w", kTermHollowCannon, 1},
    };
    for (const Case& c : cases) {
        const EvalTerms t = Evaluator::Terms(FromFen(c.fen));
        EXPECT_EQ(t.counts[c.term], c.count) << c.fen << " term " << kEvalTermNames[c.term];
    }
}

TEST(EvaluatorTest, TermsWithTheEngineWeightsGiveTheEvaluation) {
    // The tuner fits the weights through Terms and FromTerms; their sum is
    // the evaluation, and another weight table changes it.
    const Position pos =
        FromFen("r1bakab1r/9/1cn4c1/p1p1p1p1p/9/2P6/P3P1P1P/1C2C1N2/9/RNBAKAB1R b");
    const auto terms = Evaluator::Terms(pos);
    EXPECT_EQ(Evaluator::FromTerms(pos, terms, qipan::xiangqi::kEvalWeights),
              Evaluator().Evaluate(pos));
    auto weights = qipan::xiangqi::kEvalWeights;
    weights[qipan::xiangqi::kTermChariotMobility] += 10;
    const int more = terms.counts[qipan::xiangqi::kTermChariotMobility];
    ASSERT_NE(more, 0);
    // Black to move: a red-view change of 10 * count shows with the other sign.
    EXPECT_EQ(Evaluator::FromTerms(pos, terms, weights), Evaluator().Evaluate(pos) - 10 * more);
}

}  // namespace
