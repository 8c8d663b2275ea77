// The match runner's adjudication: scores read from engine info lines, and
// games ended early only when every recent score agrees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Adjudication.h"

namespace {

using qipan::xiangqi::match::AdjudicationRules;
using qipan::xiangqi::match::AdjudicationVerdict;
using qipan::xiangqi::match::Adjudicator;
using qipan::xiangqi::match::ParseDrawAdjudication;
using qipan::xiangqi::match::ParseInfoScore;
using qipan::xiangqi::match::ParseWinAdjudication;

// Mate scores count down from 100000, so "mate 3" is 100000 - 3 = 99997 and "mate -2" is -100000 +
// 2 = -99998. A line marked lowerbound or upperbound gives no score, because its number is only a
// limit on the true one.
TEST(MatchAdjudication, ReadsTheScoreOfAnInfoLine) {
    struct Case {
        std::string line;
        bool scored;
        int score;
    };
    const std::vector<Case> cases = {
        {"info depth 12 seldepth 20 score cp 37 nodes 1000 pv h2e2", true, 37},
        {"info depth 9 score cp -412 time 80", true, -412},
        {"info depth 15 score mate 3 pv b0c2", true, 99997},
        {"info depth 15 score mate -2 pv b0c2", true, -99998},
        {"info depth 10 score cp 50 lowerbound nodes 10", false, 0},
        {"info depth 10 score cp 50 upperbound", false, 0},
        {"info string NNUE evaluation disabled", false, 0},
        {"info depth 3 currmove h2e2", false, 0},
        {"bestmove h2e2", false, 0},
        {"info score cp", false, 0},
    };
    for (const auto& c : cases) {
        int score = 0;
        EXPECT_EQ(ParseInfoScore(c.line, score), c.scored) << c.line;
        // The score is compared only after a successful parse, so nothing is required of the
        // output argument when the answer is false.
        if (c.scored) {
            EXPECT_EQ(score, c.score) << c.line;
        }
    }
}

// Scores are from red's side, so a run of large negative ones is a win for black. Plies 10 and 11
// are lost to the 900 at ply 12, and 13 and 14 to the missing score at 15. Plies 16 to 19 then
// make the four in a row.
TEST(MatchAdjudication, AWinNeedsEveryRecentScoreForOneSide) {
    AdjudicationRules rules;
    rules.winScore = 1000;
    rules.winPlies = 4;
    Adjudicator a(rules);
    EXPECT_EQ(a.Note(10, true, 1200), AdjudicationVerdict::None);
    EXPECT_EQ(a.Note(11, true, 1500), AdjudicationVerdict::None);
    EXPECT_EQ(a.Note(12, true, 900), AdjudicationVerdict::None);  // streak broken
    EXPECT_EQ(a.Note(13, true, 1100), AdjudicationVerdict::None);
    EXPECT_EQ(a.Note(14, true, 1100), AdjudicationVerdict::None);
    EXPECT_EQ(a.Note(15, false, 0), AdjudicationVerdict::None);  // no score: broken
    for (int p = 16; p < 19; ++p) {
        EXPECT_EQ(a.Note(p, true, -2000), AdjudicationVerdict::None);
    }
    // Exactly -1000 still counts, so the limit is inclusive, and the verdict comes on the fourth
    // ply itself.
    EXPECT_EQ(a.Note(19, true, -1000), AdjudicationVerdict::BlackWins);

    // A new Adjudicator starts with an empty run. Mate-sized scores and a plain 1000 add up in the
    // same run.
    Adjudicator red(rules);
    for (int p = 1; p < 4; ++p) {
        EXPECT_EQ(red.Note(p, true, 99990), AdjudicationVerdict::None);
    }
    EXPECT_EQ(red.Note(4, true, 1000), AdjudicationVerdict::RedWins);
}

// With a limit of 10, the 11 at ply 100 is one too many and breaks the run, although that ply is
// late enough. Plies 101, 102 and 103 then give the three level scores needed, and the draw comes
// at 103.
TEST(MatchAdjudication, ADrawOnlyFromItsPlyWithLevelScores) {
    AdjudicationRules rules;
    rules.drawFrom = 100;
    rules.drawScore = 10;
    rules.drawPlies = 3;
    Adjudicator a(rules);
    EXPECT_EQ(a.Note(97, true, 0), AdjudicationVerdict::None);
    EXPECT_EQ(a.Note(98, true, 5), AdjudicationVerdict::None);
    EXPECT_EQ(a.Note(99, true, -10), AdjudicationVerdict::None);  // three level, too early
    EXPECT_EQ(a.Note(100, true, 11), AdjudicationVerdict::None);  // not level
    EXPECT_EQ(a.Note(101, true, 0), AdjudicationVerdict::None);
    EXPECT_EQ(a.Note(102, true, 0), AdjudicationVerdict::None);
    EXPECT_EQ(a.Note(103, true, 0), AdjudicationVerdict::Draw);

    // Off by default: nothing is ever adjudicated.
    Adjudicator off(AdjudicationRules{});
    for (int p = 1; p < 400; ++p) {
        EXPECT_EQ(off.Note(p, true, p % 2 == 0 ? 0 : 99999), AdjudicationVerdict::None);
    }
}

// The two parsers fill separate fields of one rules object: reading "160,10,20" for draws leaves
// the win score of 1000 in place, which the refusals below rely on.
TEST(MatchAdjudication, OptionsAreReadOrRefusedWithTheirReason) {
    AdjudicationRules rules;
    std::string error;
    EXPECT_TRUE(ParseWinAdjudication("1000,6", rules, error));
    EXPECT_EQ(rules.winScore, 1000);
    EXPECT_EQ(rules.winPlies, 6);
    EXPECT_TRUE(ParseDrawAdjudication("160,10,20", rules, error));
    EXPECT_EQ(rules.drawFrom, 160);
    EXPECT_EQ(rules.drawScore, 10);
    EXPECT_EQ(rules.drawPlies, 20);

    // Covers a wrong number of fields, letters, a negative or zero value and a trailing comma.
    // Each text gets its own copy of the rules, so the last check shows that a refusal left the
    // win score as it was.
    for (const std::string bad : {"", "1000", "1000,6,1", "x,6", "1000,-6", "0,6", "1000,"}) {
        AdjudicationRules kept = rules;
        EXPECT_FALSE(ParseWinAdjudication(bad, kept, error)) << bad;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(kept.winScore, 1000) << bad;
    }
    // A draw needs all three numbers, and neither a starting ply of 0 nor a run of 0 plies is
    // accepted.
    for (const std::string bad : {"160,10", "0,10,20", "160,10,0", "a,b,c"}) {
        AdjudicationRules kept = rules;
        EXPECT_FALSE(ParseDrawAdjudication(bad, kept, error)) << bad;
        EXPECT_EQ(kept.drawFrom, 160) << bad;
    }
}

}  // namespace
