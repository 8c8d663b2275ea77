/*
 * Drives the UCI front end with command text and checks what it writes back. Some tests feed a
 * whole script through Run, while others call Handle line by line to control when work starts and
 * stops. They look for parts of the output rather than its full text, so extra lines do no harm
 * unless a test counts them. The "d" command, which prints the position, serves to show whether a
 * command changed the board.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "uci/UciProtocol.h"
#include "xiangqi/core/Notation.h"

namespace {

// The text is taken before protocol is destroyed, so a script that starts long work, such as "go
// perft 3" without a "quit", needs Run to return only after that work has written its result.
std::string RunUci(const std::string& commands) {
    std::istringstream in(commands);
    std::ostringstream out;
    qipan::xiangqi::UciProtocol protocol(in, out);
    protocol.Run();
    return out.str();
}

// Counts hits, not lines: two on one line count twice, and because the search resumes one
// character further on, overlapping hits count too.
int CountLines(const std::string& text, const std::string& needle) {
    int n = 0;
    for (std::size_t p = text.find(needle); p != std::string::npos; p = text.find(needle, p + 1)) {
        ++n;
    }
    return n;
}

TEST(UciProtocolTest, Handshake) {
    const std::string out = RunUci("uci\nisready\nquit\n");
    EXPECT_NE(out.find("id name"), std::string::npos);
    EXPECT_NE(out.find("option name Hash"), std::string::npos);
    EXPECT_NE(out.find("option name Level"), std::string::npos);
    EXPECT_NE(out.find("uciok"), std::string::npos);
    EXPECT_NE(out.find("readyok"), std::string::npos);
}

TEST(UciProtocolTest, PerftPrintsEveryMoveAndTheTotal) {
    const std::string out = RunUci("position startpos\ngo perft 3\n");
    EXPECT_NE(out.find("Nodes searched: 79666"), std::string::npos);
    EXPECT_NE(out.find("h2e2: "), std::string::npos);
    // Each root move prints as "h2e2: " with its count. Any new output line containing ": " would
    // raise this number.
    EXPECT_EQ(CountLines(out, ": "), 44 + 1);  // 44 moves and the total
}

TEST(UciProtocolTest, PositionWithMovesAndFen) {
    // Two moves without a capture leave both the half-move counter and the move number at 2, with
    // red to move again.
    EXPECT_NE(RunUci("position startpos moves h2e2 h9g7\nd\n")
                  .find("rnbakab1r/9/1c4nc1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR w - - 2 2"),
              std::string::npos);
    EXPECT_NE(RunUci("position fen 3k5/9/9/9/9/9/9/9/4N4/5K3 b - - 0 1\nd\n")
                  .find("3k5/9/9/9/9/9/9/9/4N4/5K3 b"),
              std::string::npos);
}

TEST(UciProtocolTest, BadInputIsReportedAndIgnored) {
    const std::string out =
        RunUci("position startpos moves h2e2 e2e9x\nposition fen 9/9 w\nfoo\nd\n");
    EXPECT_NE(out.find("illegal move e2e9x"), std::string::npos);
    EXPECT_NE(out.find("bad fen"), std::string::npos);
    EXPECT_NE(out.find("unknown command foo"), std::string::npos);
    // The first move, h2e2, is legal, yet it must not stay on the board either: a position line is
    // taken whole or not at all. Had it been kept, black would be to move.
    EXPECT_NE(out.find("RNBAKABNR w - - 0 1"), std::string::npos) << "the position stays as it was";
}

TEST(UciProtocolTest, GoAnswersWithALegalBestMove) {
    for (const char* go : {"go depth 3", "go nodes 3000", "go movetime 50", "go"}) {
        std::istringstream in;
        // The streams sit outside the block so that they outlive the protocol using them, and out
        // is read only after it is gone.
        std::ostringstream out;
        {
            qipan::xiangqi::UciProtocol protocol(in, out);
            protocol.Handle("setoption name Hash value 4");
            protocol.Handle("setoption name Level value 2");
            protocol.Handle("position startpos moves h2e2");
            protocol.Handle(go);
            // Stopping at once may cut the search short, but a best move is still expected.
            protocol.Handle("stop");  // joins the search thread
        }
        const std::string text = out.str();
        const auto at = text.find("bestmove ");
        ASSERT_NE(at, std::string::npos) << go;
        qipan::xiangqi::Game game;
        ASSERT_TRUE(game.Play(qipan::xiangqi::TextToMove("h2e2")));
        // The 9 skips "bestmove " and the 4 takes a move such as "h9g7". It is played after h2e2,
        // so it has to be a legal move for black.
        EXPECT_TRUE(game.Play(qipan::xiangqi::TextToMove(text.substr(at + 9, 4))))
            << go << ": " << text.substr(at);
    }
}

}  // namespace

namespace {

// Each bad line gets an info string naming what was wrong, and the position
// and options stay as they were ("d" and the Level check show it).
TEST(UciProtocolTest, BadValuesAreRefusedByName) {
    // The lines are handled in order on a fresh protocol, and the answer has to appear somewhere
    // in the output.
    struct Case {
        std::vector<const char*> lines;
        const char* answer;  // part of the info string
    };
    // "kept 8" relies on the Level set in the loop below, while "kept 16" and "kept true" are the
    // values Hash and OwnBook start with, as no case sets them. The go cases end with "stop" so
    // that no search outlasts its case.
    const std::vector<Case> cases = {
        {{"setoption name Level value 9"},
         "setoption Level: needs a whole number from 1 to 8, got '9'; kept 8"},
        {{"setoption name Level value 0"}, "got '0'; kept 8"},
        {{"setoption name Level value 3x"}, "got '3x'; kept 8"},
        {{"setoption name Hash value 0"},
         "setoption Hash: needs a whole number from 1 to 64, got '0'; kept 16"},
        {{"setoption name Hash value 100000"}, "got '100000'; kept 16"},
        {{"setoption name Hash value 12abc"}, "got '12abc'; kept 16"},
        {{"setoption name OwnBook value maybe"}, "needs true or false, got 'maybe'; kept true"},
        {{"position startpos moves h2e2", "position startpos garbage h2e2"},
         "position: expected 'moves', got 'garbage'; position kept"},
        {{"position startpos moves h2e2",
          "position fen rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1 "
          "h2e2"},
         "expected 'moves' after the FEN, got 'h2e2'; position kept"},
        {{"go movetime 1e3", "stop"},
         "go movetime needs a whole number from 1, got '1e3'; ignored"},
        {{"go nodes -1", "stop"}, "go nodes needs a whole number from 1, got '-1'; ignored"},
        {{"go depth -3", "stop"}, "go depth needs a whole number from 1, got '-3'; ignored"},
        {{"go depth", "stop"}, "go depth needs a whole number from 1, got nothing; ignored"},
        {{"go perft 9"}, "perft depth must be 1..8"},
    };
    for (const Case& c : cases) {
        std::istringstream in;
        std::ostringstream out;
        {
            qipan::xiangqi::UciProtocol protocol(in, out);
            protocol.Handle("setoption name Level value 1");
            protocol.Handle("setoption name Level value 8");
            for (const char* line : c.lines) {
                protocol.Handle(line);
            }
            protocol.Handle("d");
        }
        const std::string text = out.str();
        const std::size_t at = text.find(c.answer);
        ASSERT_NE(at, std::string::npos) << c.lines.back() << "\n" << text;
        // Searches backwards from the answer for an "info string " that starts at or before it.
        EXPECT_NE(text.rfind("info string ", at), std::string::npos) << c.lines.back();
        // Wrapped in std::string to compare the characters; two const char* would be compared by
        // address.
        if (std::string(c.lines.front()) == "position startpos moves h2e2") {
            // After h2e2 the cannon row reads 1C2C4 with black to move. A refused line that had
            // reset the board would show 1C5C1 and red to move.
            EXPECT_NE(text.find("1C2C4/9/RNBAKABNR b"), std::string::npos) << "position kept";
        }
    }
}

// Long work runs where the search runs: the command thread answers
// "isready" at once and "stop" ends the count.
TEST(UciProtocolTest, PerftAndBenchDoNotBlockTheCommands) {
    // Depth 8 from the start position is far too large to finish here, as depth 5 already has 133
    // million leaves. If the count ran on the command thread, "stop" would not be read until it
    // was over.
    for (const char* work : {"go perft 8", "bench"}) {
        std::istringstream in;
        std::ostringstream out;
        {
            qipan::xiangqi::UciProtocol protocol(in, out);
            protocol.Handle("position startpos");
            protocol.Handle(work);
            protocol.Handle("isready");
            protocol.Handle("stop");
        }
        const std::string text = out.str();
        EXPECT_NE(text.find("readyok"), std::string::npos) << work;
        // Only work that was still running when "stop" came can report being stopped, so this also
        // shows that "isready" was handled before the work had finished.
        EXPECT_NE(text.find("stopped"), std::string::npos) << work << ": " << text;
    }
}

}  // namespace
