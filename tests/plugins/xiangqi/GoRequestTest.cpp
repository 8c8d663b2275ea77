// How "go" lines are read: every number whole and in range, or refused by name.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "uci/GoRequest.h"

namespace {

// A row lists the three fields and a part of the first complaint. A number too large is clamped,
// not refused: "movetime 3000000000" becomes INT_MAX and "depth 1000" becomes 64. A word left
// without its number must not swallow the next one, so "depth movetime 50" complains about depth
// and still reads 50. Refused input leaves its field at 0.
TEST(GoRequest, NumbersAreReadWholeOrRefused) {
    struct Case {
        const char* args;
        int depth;
        unsigned long long nodes;
        int movetime;
        const char* complaint;  // "" when none
    };
    const Case cases[] = {
        {"movetime 3000000000", 0, 0, INT_MAX, ""},  // a very long think
        {"movetime 1e3", 0, 0, 0, "'1e3'"},
        {"movetime 250", 0, 0, 250, ""},
        {"nodes -1", 0, 0, 0, "'-1'"},
        {"nodes 99999999999999999999999", 0, LLONG_MAX, 0, ""},
        {"depth -3", 0, 0, 0, "'-3'"},
        {"depth 0", 0, 0, 0, "'0'"},
        {"depth 1000", 64, 0, 0, ""},
        {"depth movetime 50", 0, 0, 50, "go depth needs"},
        {"depth 5 nodes 100 movetime 7", 5, 100, 7, ""},
        {"depth 5.5", 0, 0, 0, "'5.5'"},
        {"frobnicate 3", 0, 0, 0, "unknown word 'frobnicate'"},
    };
    for (const Case& c : cases) {
        const qipan::xiangqi::GoRequest go = qipan::xiangqi::ParseGo(c.args);
        EXPECT_EQ(go.depth, c.depth) << c.args;
        EXPECT_EQ(go.nodes, c.nodes) << c.args;
        EXPECT_EQ(go.movetimeMs, c.movetime) << c.args;
        // The front() in the failure message cannot run on an empty list, because gtest evaluates
        // the streamed text only when the expectation fails.
        if (std::string(c.complaint).empty()) {
            EXPECT_TRUE(go.complaints.empty()) << c.args << ": " << go.complaints.front();
        } else {
            // This has to be fatal, since the next check calls front() on the list.
            ASSERT_FALSE(go.complaints.empty()) << c.args;
            EXPECT_NE(go.complaints.front().find(c.complaint), std::string::npos)
                << c.args << ": " << go.complaints.front();
        }
    }
}

TEST(GoRequest, ClocksAndPerft) {
    const qipan::xiangqi::GoRequest clock =
        qipan::xiangqi::ParseGo("wtime 60000 btime -20 winc 100 movestogo 10");
    EXPECT_TRUE(clock.clockGiven);
    EXPECT_EQ(clock.wtime, 60000);
    EXPECT_EQ(clock.btime, 0) << "an overrun clock is no time left";
    EXPECT_EQ(clock.winc, 100);
    EXPECT_EQ(clock.movestogo, 10);
    // The answer -1 stands for no usable depth: 5 is accepted, while 9 and a missing number both
    // give -1.
    EXPECT_EQ(qipan::xiangqi::ParseGo("perft 5").perftDepth, 5);
    EXPECT_EQ(qipan::xiangqi::ParseGo("perft 9").perftDepth, -1);
    EXPECT_EQ(qipan::xiangqi::ParseGo("perft").perftDepth, -1);
}

}  // namespace
