// The opening judge's verdicts on small positions with known answers, and
// the opening set being a function of the seed alone.
#include <gtest/gtest.h>

#include "OpeningGenerator.h"
#include "OpeningJudge.h"

namespace qipan::gomoku::match {
namespace {

// Small budgets: the verdicts below need no deep search.
JudgeSettings QuickSettings() {
    // A playoutMoves of 0 leaves the playout out of these verdicts; the playout test below changes
    // its own copy to switch it on.
    JudgeSettings settings;
    settings.vcfDepth = 10;
    settings.vcfNodes = 20000;
    settings.vctDepth = 3;
    settings.vctNodes = 20000;
    settings.searchDepth = 3;
    settings.searchNodes = 200000;
    settings.balance = 60;
    settings.playoutMoves = 0;
    return settings;
}

// Stones are listed in the order played, Black first, so an even count leaves Black to move and an
// odd count leaves White. The expected verdict is relative to that side: kMoverWins means the side
// to move, kOtherWins its opponent.
struct JudgeCase {
    const char* name;
    bool renju;
    Opening opening;
    Verdict expected;
};

// Black 5,7 6,7 7,5 7,6 around 7,7: two open threes meet there.
const Opening kDoubleThreeAt77{{5, 7},  {0, 0}, {6, 7},   {0, 14}, {7, 5},
                               {14, 0}, {7, 6}, {14, 14}, {7, 7}};

TEST(OpeningJudgeVerdicts, KnownPositions) {
    // The two open-three rows differ by one stone. With six stones Black, who owns the three, is
    // to move, so the mover wins; without White's last stone there are five, White is to move, and
    // the same three wins for the other side. The double three likewise has nine stones, so its
    // kOtherWins means Black.
    const JudgeCase cases[] = {
        {"point twice", false, {{7, 7}, {7, 7}}, Verdict::kIllegal},
        {"off the board", false, {{7, 7}, {15, 7}}, Verdict::kIllegal},
        {"black five",
         false,
         {{3, 7}, {0, 0}, {4, 7}, {0, 2}, {5, 7}, {0, 4}, {6, 7}, {0, 6}, {7, 7}},
         Verdict::kIllegal},
        {"renju: forbidden black stone", true, kDoubleThreeAt77, Verdict::kIllegal},
        {"freestyle: the same double three wins for Black", false, kDoubleThreeAt77,
         Verdict::kOtherWins},
        {"open three, its owner to move",
         false,
         {{7, 7}, {0, 0}, {7, 8}, {0, 14}, {7, 9}, {14, 0}},
         Verdict::kMoverWins},
        {"open three, the other side to move",
         false,
         {{7, 7}, {0, 0}, {7, 8}, {0, 14}, {7, 9}},
         Verdict::kOtherWins},
        {"two against scattered stones",
         false,
         {{7, 7}, {0, 0}, {7, 8}, {0, 14}},
         Verdict::kUnbalanced},
        {"quiet five-stone shape", true, {{7, 7}, {6, 8}, {8, 6}, {10, 8}, {4, 6}}, Verdict::kKept},
    };
    for (const JudgeCase& c : cases) {
        // The rule set and budgets are given at construction, so each case gets its own judge.
        OpeningJudge judge(c.renju, QuickSettings());
        const Judgement j = judge.Judge(c.opening);
        EXPECT_EQ(j.verdict, c.expected)
            << c.name << ": " << VerdictName(j.verdict) << " score " << j.score;
        // The score is signed, so a kept opening may lean either way by up to 60.
        if (j.verdict == Verdict::kKept) {
            EXPECT_LE(std::abs(j.score), QuickSettings().balance) << c.name;
        }
        // Playable must agree with the judge on legality alone: openings that are won or
        // unbalanced still count as playable.
        EXPECT_EQ(OpeningJudge::Playable(c.opening, c.renju), c.expected != Verdict::kIllegal)
            << c.name;
    }
}

// The same quiet opening is judged twice with only the move limit changed, which ties the change
// of verdict to the playout.
TEST(OpeningJudgeVerdicts, PlayOutRejectsAnOpeningWonWithinItsMoves) {
    const Opening quiet{{7, 7}, {6, 8}, {8, 6}, {10, 8}, {4, 6}};
    JudgeSettings settings = QuickSettings();
    settings.playoutDepth = 2;
    settings.playoutNodes = 20000;
    // One move cannot make five here; a whole game of shallow play does.
    settings.playoutMoves = 1;
    const Judgement short_ = OpeningJudge(true, settings).Judge(quiet);
    EXPECT_EQ(short_.verdict, Verdict::kKept) << VerdictName(short_.verdict);
    EXPECT_EQ(short_.playoutMoves, 1);
    settings.playoutMoves = 225;
    const Judgement whole = OpeningJudge(true, settings).Judge(quiet);
    EXPECT_EQ(whole.verdict, Verdict::kQuickWin) << VerdictName(whole.verdict);
    // Black holds three of the five stones and White moves next. Black needs two more stones for a
    // five, so the earliest win comes on the fourth playout move: White, Black, White, Black. The
    // upper bound is the 220 points left empty on the 15 x 15 board.
    EXPECT_GE(whole.playoutMoves, 4);
    EXPECT_LE(whole.playoutMoves, 225 - 5);
}

TEST(OpeningJudgeVerdicts, RepeatedJudgementIsTheSame) {
    OpeningJudge judge(false, QuickSettings());
    const Opening opening{{7, 7}, {8, 8}, {6, 8}, {8, 6}, {9, 7}};
    const Judgement first = judge.Judge(opening);
    // Judging an unrelated position in between would reveal anything the judge carries over from
    // one call to the next.
    judge.Judge({{7, 7}, {6, 6}, {8, 6}});
    const Judgement again = judge.Judge(opening);
    EXPECT_EQ(first.verdict, again.verdict);
    EXPECT_EQ(first.score, again.score);
}

TEST(OpeningSet, DependsOnTheSeedNotOnTheThreads) {
    for (const bool renju : {false, true}) {
        JudgeCounts one, three, other;
        // Runs a and b share seed 11 but use one and three threads, so they must match stone for
        // stone; run c changes the seed to 12.
        const auto a = MakeOpenings(4, 11, renju, OpeningShape{}, QuickSettings(), 1, one);
        const auto b = MakeOpenings(4, 11, renju, OpeningShape{}, QuickSettings(), 3, three);
        const auto c = MakeOpenings(4, 12, renju, OpeningShape{}, QuickSettings(), 2, other);
        // These sizes must be asserted before the loop, which indexes both a and b.
        ASSERT_EQ(a.size(), 4u);
        ASSERT_EQ(b.size(), 4u);
        bool differs = false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].stones, b[i].stones);
            EXPECT_EQ(a[i].score, b[i].score);
            EXPECT_LE(std::abs(a[i].score), QuickSettings().balance);
            // The size of c is not asserted, hence the bounds check; one differing opening is
            // enough.
            differs |= i < c.size() && a[i].stones != c[i].stones;
        }
        EXPECT_TRUE(differs);
        EXPECT_EQ(one.candidates, three.candidates);
        // Each candidate must land in exactly one verdict count and one judged entry, and the kept
        // count must equal the four openings asked for.
        int verdicts = 0;
        for (const int n : one.verdicts) {
            verdicts += n;
        }
        EXPECT_EQ(verdicts, one.candidates);
        EXPECT_EQ(static_cast<int>(one.judged.size()), one.candidates);
        EXPECT_EQ(one.verdicts[static_cast<int>(Verdict::kKept)], 4);
    }
}

TEST(OpeningSet, StoredSetsLoadAndPlay) {
    for (const bool renju : {false, true}) {
        const std::string path = std::string(QIPAN_TEST_SOURCE_DIR) +
                                 "/tools/gomoku-match/openings-" + (renju ? "renju" : "freestyle") +
                                 ".txt";
        std::vector<Opening> openings;
        std::string error;
        // A file that fails to load ends the whole test, so a broken freestyle set leaves the
        // renju set unchecked.
        ASSERT_TRUE(LoadOpenings(path, openings, error)) << error;
        EXPECT_GE(openings.size(), 10u) << path;
        for (const Opening& opening : openings) {
            // Only the legality check runs on stored openings; their balance is not judged again
            // here.
            EXPECT_TRUE(OpeningJudge::Playable(opening, renju))
                << path << ": " << FormatOpening(opening);
        }
    }
}

}  // namespace
}  // namespace qipan::gomoku::match
