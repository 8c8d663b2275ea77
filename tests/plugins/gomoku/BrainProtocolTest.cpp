// The Gomocup brain protocol: commands in, answers out.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "gomoku/brain/BrainProtocol.h"

namespace qipan::gomoku {
namespace {

std::vector<std::string> Talk(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    BrainProtocol brain(in, out);
    brain.SetLevel(1);
    brain.GetEngine().SetDeterministic(true);
    brain.Run();
    std::vector<std::string> lines;
    std::istringstream replies(out.str());
    std::string line;
    while (std::getline(replies, line)) {
        if (line.rfind("MESSAGE", 0) != 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

bool IsPoint(const std::string& text, int& x, int& y) {
    return std::sscanf(text.c_str(), "%d,%d", &x, &y) == 2 && x >= 0 && x < 15 && y >= 0 && y < 15;
}

TEST(BrainProtocol, StartBeginTurnEnd) {
    const auto lines = Talk("START 15\nBEGIN\nTURN 8,8\nEND\nTURN 1,1\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "OK");
    EXPECT_EQ(lines[1], "7,7");
    int x, y;
    ASSERT_TRUE(IsPoint(lines[2], x, y));
    EXPECT_FALSE((x == 7 && y == 7) || (x == 8 && y == 8));
}

TEST(BrainProtocol, ErrorsForBadInput) {
    const auto lines =
        Talk("TURN 1,1\nSTART 20\nSTART 15\nTURN 15,3\nTURN a,b\nBEGIN\nTURN 7,7\nFOO\nEND\n");
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0].rfind("ERROR", 0), 0u);  // not started
    EXPECT_EQ(lines[1].rfind("ERROR", 0), 0u);  // size
    EXPECT_EQ(lines[2], "OK");
    EXPECT_EQ(lines[3].rfind("ERROR", 0), 0u);  // off the board
    EXPECT_EQ(lines[4].rfind("ERROR", 0), 0u);  // not a point
    EXPECT_EQ(lines[5], "7,7");
    EXPECT_EQ(lines[6].rfind("ERROR", 0), 0u);  // occupied
    EXPECT_EQ(lines[7], "UNKNOWN FOO");
}

TEST(BrainProtocol, MoveTimeKeepsAReserveOfTheTurn) {
    // A twentieth of the turn is kept back, 50 ms at least, a fifth at most;
    // level 8's own 1.9 s still caps a long turn.
    const struct {
        int turnMs;
        int moveMs;
    } cases[] = {{100, 80}, {200, 160}, {400, 350}, {1000, 950}, {1500, 1425}, {5000, 1900}};
    for (const auto& c : cases) {
        std::istringstream in;
        std::ostringstream out;
        BrainProtocol brain(in, out);
        brain.SetLevel(8);
        brain.Handle("START 15");
        brain.Handle("INFO timeout_turn " + std::to_string(c.turnMs));
        brain.Handle("BEGIN");
        EXPECT_EQ(brain.GetEngine().ThinkMaxTime(), c.moveMs) << c.turnMs;
    }
}

TEST(BrainProtocol, BoardBlocksTheFour) {
    // Opponent (2) has four on row 3; we (1) must block at 7,3 (2,3 is ours).
    const auto lines = Talk(
        "INFO timeout_turn 1000\nINFO rule 4\nINFO max_memory 83886080\nSTART 15\nBOARD\n"
        "2,3,1\n3,3,2\n4,3,2\n5,3,2\n7,7,1\n2,3,1\n9,9,1\n1,1,2\n3,4,2\nDONE\nEND\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "OK");
    EXPECT_EQ(lines[1].rfind("ERROR", 0), 0u) << "a point given twice is refused";

    const auto good = Talk(
        "START 15\nBOARD\n2,3,1\n3,3,2\n4,3,2\n5,3,2\n6,3,2\n7,7,1\n9,9,1\n1,1,1\nDONE\n"
        "TAKEBACK 9,9\nABOUT\nRESTART\nBEGIN\nEND\n");
    ASSERT_EQ(good.size(), 6u);
    EXPECT_EQ(good[1], "7,3");
    EXPECT_EQ(good[2], "OK");
    EXPECT_NE(good[3].find("name="), std::string::npos);
    EXPECT_EQ(good[4], "OK");
    EXPECT_EQ(good[5], "7,7");
}

}  // namespace
}  // namespace qipan::gomoku

namespace qipan::gomoku {
namespace {

// A point "x,y" on the board.
bool IsBoardPoint(const std::string& text) {
    int x = 0;
    int y = 0;
    return IsPoint(text, x, y);
}

// Commands that cannot apply: each is refused and leaves the position as it
// was, which the commands after it show.
TEST(BrainProtocol, RefusedCommandsKeepThePosition) {
    struct Case {
        const char* script;
        std::vector<const char*> replies;  // "OK", "ERROR" (a prefix) or "POINT"
    };
    const std::vector<Case> cases = {
        // A refused BOARD keeps the stone at 7,7: TURN 7,7 stays occupied.
        {"START 15\nTURN 7,7\nBOARD\n1,1,1\n1,1,2\nDONE\nTURN 7,7\nEND\n",
         {"OK", "POINT", "ERROR", "ERROR"}},
        {"START 15\nTURN 7,7\nBOARD\n1,1,1\nx\nDONE\nTURN 7,7\nEND\n",
         {"OK", "POINT", "ERROR", "ERROR"}},
        {"START 15\nTAKEBACK 3,3\nEND\n", {"OK", "ERROR"}},
        {"TAKEBACK 3,3\nEND\n", {"ERROR"}},
        {"PLAY 3,3\nSTART 15\nTURN 3,3\nEND\n", {"ERROR", "OK", "POINT"}},
        {"RESTART\nEND\n", {"ERROR"}},
        // A refused BOARD's lines are not read as commands.
        {"BOARD\n1,1,1\n2,2,2\nDONE\nEND\n", {"ERROR"}},
        // Under renju PLAY refuses Black's overline at 3,0 (0..5 would be six).
        {"INFO rule 4\nSTART 15\nPLAY 0,0\nPLAY 0,5\nPLAY 1,0\nPLAY 1,5\nPLAY 2,0\nPLAY 2,5\n"
         "PLAY 4,0\nPLAY 4,5\nPLAY 5,0\nPLAY 5,5\nPLAY 3,0\nPLAY 3,1\nEND\n",
         {"OK", "POINT", "POINT", "POINT", "POINT", "POINT", "POINT", "POINT", "POINT", "POINT",
          "POINT", "ERROR", "POINT"}},
        // A taken-back stone leaves its point free.
        {"START 15\nTURN 7,7\nTAKEBACK 7,7\nTURN 7,7\nEND\n", {"OK", "POINT", "OK", "POINT"}},
    };
    for (const Case& c : cases) {
        const auto lines = Talk(c.script);
        ASSERT_EQ(lines.size(), c.replies.size()) << c.script;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string want = c.replies[i];
            if (want == "POINT") {
                EXPECT_TRUE(IsBoardPoint(lines[i]))
                    << c.script << " reply " << i << ": " << lines[i];
            } else if (want == "ERROR") {
                EXPECT_EQ(lines[i].rfind("ERROR ", 0), 0u)
                    << c.script << " reply " << i << ": " << lines[i];
            } else {
                EXPECT_EQ(lines[i], want) << c.script << " reply " << i;
            }
        }
    }
}

}  // namespace
}  // namespace qipan::gomoku
