#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "uci/UciProtocol.h"
#include "xiangqi/core/Notation.h"

namespace {

std::string runUci(const std::string& commands) {
    std::istringstream in(commands);
    std::ostringstream out;
    xq::UciProtocol protocol(in, out);
    protocol.run();
    return out.str();
}

int countLines(const std::string& text, const std::string& needle) {
    int n = 0;
    for (std::size_t p = text.find(needle); p != std::string::npos; p = text.find(needle, p + 1)) {
        ++n;
    }
    return n;
}

TEST(UciProtocolTest, Handshake) {
    const std::string out = runUci("uci\nisready\nquit\n");
    EXPECT_NE(out.find("id name"), std::string::npos);
    EXPECT_NE(out.find("option name Hash"), std::string::npos);
    EXPECT_NE(out.find("option name Level"), std::string::npos);
    EXPECT_NE(out.find("uciok"), std::string::npos);
    EXPECT_NE(out.find("readyok"), std::string::npos);
}

TEST(UciProtocolTest, PerftPrintsEveryMoveAndTheTotal) {
    const std::string out = runUci("position startpos\ngo perft 3\n");
    EXPECT_NE(out.find("Nodes searched: 79666"), std::string::npos);
    EXPECT_NE(out.find("h2e2: "), std::string::npos);
    EXPECT_EQ(countLines(out, ": "), 44 + 1);  // 44 moves and the total
}

TEST(UciProtocolTest, PositionWithMovesAndFen) {
    EXPECT_NE(runUci("position startpos moves h2e2 h9g7\nd\n")
                  .find("rnbakab1r/9/1c4nc1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR w - - 2 2"),
              std::string::npos);
    EXPECT_NE(runUci("position fen 3k5/9/9/9/9/9/9/9/4N4/5K3 b - - 0 1\nd\n")
                  .find("3k5/9/9/9/9/9/9/9/4N4/5K3 b"),
              std::string::npos);
}

TEST(UciProtocolTest, BadInputIsReportedAndIgnored) {
    const std::string out =
        runUci("position startpos moves h2e2 e2e9x\nposition fen 9/9 w\nfoo\nd\n");
    EXPECT_NE(out.find("illegal move e2e9x"), std::string::npos);
    EXPECT_NE(out.find("bad fen"), std::string::npos);
    EXPECT_NE(out.find("unknown command foo"), std::string::npos);
    EXPECT_NE(out.find("RNBAKABNR w - - 0 1"), std::string::npos) << "the position stays as it was";
}

TEST(UciProtocolTest, GoAnswersWithALegalBestMove) {
    for (const char* go : {"go depth 3", "go nodes 3000", "go movetime 50", "go"}) {
        std::istringstream in;
        std::ostringstream out;
        {
            xq::UciProtocol protocol(in, out);
            protocol.handle("setoption name Hash value 4");
            protocol.handle("setoption name Level value 2");
            protocol.handle("position startpos moves h2e2");
            protocol.handle(go);
            protocol.handle("stop");  // joins the search thread
        }
        const std::string text = out.str();
        const auto at = text.find("bestmove ");
        ASSERT_NE(at, std::string::npos) << go;
        xq::Game game;
        ASSERT_TRUE(game.play(xq::textToMove("h2e2")));
        EXPECT_TRUE(game.play(xq::textToMove(text.substr(at + 9, 4))))
            << go << ": " << text.substr(at);
    }
}

}  // namespace
