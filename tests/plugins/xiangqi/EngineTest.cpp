/*
 * Drives a xiangqi engine through its public calls, with taps going in and plain numbers coming
 * out. A game is set up by an optional load() of FEN characters and then start(side); moves come
 * from pairs of taps or from the computer, and the results are read back as piece codes, square
 * numbers, FEN characters and end codes. Squares are numbered (row + 3) * 16 + column + 3 as the
 * player sees the board, while the FEN keeps one orientation for both players. The fixture also
 * collects the engine's log lines, which show whether a loaded position was refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestPositions.h"
#include "xiangqi/core/Engine.h"

namespace {

using xq::Engine;
using xq::makeSquare;

// The point the game taps for a coordinate square ("h2"), in the view of
// a player of the given side.
struct Point {
    int x;
    int y;
};
// Rows count down from the top, so for side 0 "h2" gives column 7 and row 9 - 2 = 7. Side 1 sees
// the board turned by half a circle, and the same square becomes {1, 2}.
Point pointOf(const std::string& sq, int playerSide) {
    const int col = sq[0] - 'a';
    const int row = 9 - (sq[1] - '0');
    return playerSide == 1 ? Point{8 - col, 9 - row} : Point{col, row};
}

class EngineTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts with its own engine and
    // the same seed. The sink is in place before init(), so nothing logged from there on is
    // missed.
    void SetUp() override {
        engine.setLogSink([this](const std::string& line) { log.push_back(line); });
        engine.setSeed(7);
        engine.init();
    }

    // State 0 opens a load, the characters follow one by one, and state 1 closes it. Characters
    // sent outside this pair are ignored.
    void load(const std::string& fen) {
        engine.setLoadLevelState(0);
        for (char c : fen) {
            engine.loadLevel(c);
        }
        engine.setLoadLevelState(1);
    }

    void tap(const std::string& sq, int side) {
        const Point p = pointOf(sq, side);
        engine.clickChess(p.x, p.y);
    }

    // Plays a move by two taps and checks that the second tap moved.
    void playByTaps(const std::string& move, int side) {
        tap(move.substr(0, 2), side);
        tap(move.substr(2, 2), side);
        // canMove() tells whether the latest tap on the board played a move, so it must be read
        // before the next one. A failed ASSERT here leaves only this helper, and the calling test
        // goes on.
        ASSERT_EQ(engine.canMove(), 1) << "move " << move << " was not played";
    }

    std::string fen() const {
        std::string out;
        for (int i = 0; i < engine.getFenLength(); ++i) {
            out += static_cast<char>(engine.getFenByIndex(i));
        }
        return out;
    }

    Engine engine;
    std::vector<std::string> log;
};

TEST_F(EngineTest, StartPositionSquares) {
    engine.start(0);
    EXPECT_EQ(engine.getSquares(makeSquare(4, 9)), 8);   // red general at the bottom
    EXPECT_EQ(engine.getSquares(makeSquare(4, 0)), 16);  // black general at the top
    EXPECT_EQ(engine.getSquares(makeSquare(1, 7)), 13);  // red cannon
    EXPECT_EQ(engine.getSquares(makeSquare(0, 3)), 22);  // black soldier
    EXPECT_EQ(engine.getSquares(makeSquare(4, 4)), 0);
    int pieces = 0;
    // Runs over the whole 256-square array, so the border around the 9 by 10 board must read as 0
    // for the count to be 32.
    for (int i = 0; i < 256; ++i) {
        pieces += engine.getSquares(i) != 0;
    }
    EXPECT_EQ(pieces, 32);
    EXPECT_EQ(fen(), std::string(xq::Position::kStartFen));
}

TEST_F(EngineTest, BlackPlayerSeesTheBoardTurned) {
    engine.start(1);
    EXPECT_EQ(engine.getSquares(makeSquare(4, 0)), 8);   // red general now at the top
    EXPECT_EQ(engine.getSquares(makeSquare(4, 9)), 16);  // black general at the bottom
    EXPECT_EQ(engine.getSquares(makeSquare(7, 2)), 13);  // red cannon b2 seen turned
    EXPECT_EQ(fen(), std::string(xq::Position::kStartFen))
        << "FEN stays in the standard orientation";
    // Red moves first; the taps are view points.
    playByTaps("h2e2", 1);
    // The last move is also given in view squares: h2 is (1, 2) and e2 is (4, 2) for the Black
    // player.
    EXPECT_EQ(engine.getLastPointByIndex(0), makeSquare(1, 2));
    EXPECT_EQ(engine.getLastPointByIndex(1), makeSquare(4, 2));
    EXPECT_EQ(engine.getSquares(makeSquare(4, 2)), 13);
}

TEST_F(EngineTest, TapModel) {
    engine.start(0);
    EXPECT_EQ(engine.getSelected(), 0);
    tap("h2", 0);  // own cannon
    EXPECT_EQ(engine.getSelected(), makeSquare(7, 7));
    // The cannon on h2 has six moves along its row (c2 to g2, and i2), h1 behind it, h3 to h6
    // ahead, and the capture on h9 over the cannon on h7: 12 in all.
    EXPECT_EQ(engine.getPossiblyMove(), 12);
    EXPECT_EQ(engine.canMove(), 0);
    tap("b0", 0);  // another own piece selects it
    EXPECT_EQ(engine.getSelected(), makeSquare(1, 9));
    EXPECT_EQ(engine.getPossiblyMove(), 2);
    tap("e5", 0);  // not a destination: the selection is dropped
    EXPECT_EQ(engine.getSelected(), 0);
    EXPECT_EQ(engine.getPossiblyMove(), 0);
    tap("h7", 0);  // a black piece while red is to move
    EXPECT_EQ(engine.getSelected(), 0);

    tap("h2", 0);
    tap("e2", 0);  // a legal destination plays the move
    EXPECT_EQ(engine.canMove(), 1);
    EXPECT_EQ(engine.getSelected(), 0);
    EXPECT_EQ(engine.getSquares(makeSquare(4, 7)), 13);
    EXPECT_EQ(engine.getSquares(makeSquare(7, 7)), 0);
    // A tap off the board is dropped before it touches any state, so canMove() still reports the
    // move to e2. The next tap on the board sets it back to 0.
    engine.clickChess(9, 0);  // off the board: nothing changes
    engine.clickChess(-1, 5);
    engine.clickChess(3, 10);
    EXPECT_EQ(engine.canMove(), 1);
    tap("e2", 0);  // red piece, black to move: no selection, no move
    EXPECT_EQ(engine.canMove(), 0);
    EXPECT_EQ(engine.getSelected(), 0);
    // Black is to move now, so a black piece can be selected although the player's side is red:
    // taps follow the turn, not the player.
    tap("h9", 0);
    EXPECT_EQ(engine.getSelected(), makeSquare(7, 0));
}

TEST_F(EngineTest, LegalDestinationsAreListed) {
    engine.start(0);
    tap("b0", 0);
    std::vector<int> targets;
    for (int i = 0; i < engine.getPossiblyMove(); ++i) {
        targets.push_back(engine.getPossiblyMoveByIndex(i));
    }
    // Sorted so that the check does not depend on the order in which the engine lists the moves.
    // The horse on b0 reaches a2 and c2; its way to d1 is blocked by the elephant on c0.
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<int>{makeSquare(0, 7), makeSquare(2, 7)}));
    EXPECT_EQ(engine.getPossiblyMoveByIndex(2), 0);
    EXPECT_EQ(engine.getPossiblyMoveByIndex(-1), 0);
}

TEST_F(EngineTest, LastPointUndoAndRestart) {
    engine.start(0);
    engine.getLastPoint();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(engine.getLastPointByIndex(i), 0);
    }
    playByTaps("h2e2", 0);
    playByTaps("h7e7", 0);
    playByTaps("e2e6", 0);  // cannon takes the soldier
    engine.getLastPoint();
    // Index 0 is the source, 1 the destination and 2 the code of the captured piece, or 0 if there
    // was none. After turnUndo() the same calls describe the move before, here h7e7, which took
    // nothing.
    EXPECT_EQ(engine.getLastPointByIndex(0), makeSquare(4, 7));
    EXPECT_EQ(engine.getLastPointByIndex(1), makeSquare(4, 3));
    EXPECT_EQ(engine.getLastPointByIndex(2), 22);
    EXPECT_EQ(engine.getLastPointByIndex(3), 0);
    engine.turnUndo();
    EXPECT_EQ(engine.getSquares(makeSquare(4, 3)), 22);
    EXPECT_EQ(engine.getLastPointByIndex(0), makeSquare(7, 2));
    EXPECT_EQ(engine.getLastPointByIndex(2), 0);
    engine.turnUndo();
    engine.turnUndo();
    engine.turnUndo();  // nothing left to take back
    EXPECT_EQ(fen(), std::string(xq::Position::kStartFen));
    playByTaps("c3c4", 0);
    engine.restart();
    EXPECT_EQ(fen(), std::string(xq::Position::kStartFen));
}

TEST_F(EngineTest, PuzzleLoadSurvivesStart) {
    const std::string puzzle = "4k4/1R7/9/9/9/9/9/9/R8/3K5 w - - 0 1";
    load(puzzle);
    engine.start(0);
    EXPECT_EQ(fen(), puzzle);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(engine.getSquares(makeSquare(1, 1)), 12);
}

TEST_F(EngineTest, MalformedPuzzleIsRefusedForTheStartPosition) {
    // In order: an unknown letter, generals facing each other on an open file, Black in check with
    // Red to move, and an empty text.
    const char* bad[] = {"4k4/1R7/9/9/9/9/9/9/R8/3KX4 w", "4k4/9/9/9/9/9/9/9/9/4K4 w",
                         "3k5/9/9/9/9/9/9/9/9/3R1K3 w", ""};
    for (const char* text : bad) {
        log.clear();
        // The good position must not survive the bad one loaded after it: start() has to fall back
        // to the normal start position, with exactly one log line.
        load("4k4/1R7/9/9/9/9/9/9/R8/3K5 w");  // a good one first
        load(text);
        engine.start(0);
        EXPECT_EQ(fen(), std::string(xq::Position::kStartFen)) << text;
        ASSERT_EQ(log.size(), 1u) << text;
        EXPECT_NE(log[0].find("refused"), std::string::npos);
    }
}

TEST_F(EngineTest, LoadingIgnoresStrayCalls) {
    engine.start(0);
    engine.loadLevel('r');        // not loading: ignored
    engine.setLoadLevelState(1);  // nothing was being loaded
    engine.setLoadLevelState(7);
    EXPECT_EQ(fen(), std::string(xq::Position::kStartFen));
    engine.setLoadLevelState(0);
    for (char c : std::string("3k5/9/9/9/9/9/9/9/4N4/5K3 b")) {
        engine.loadLevel(c);
    }
    // Values that are no characters are dropped without spoiling the load, which closes normally
    // below. The FEN read back has the missing fields filled in as "- - 0 1".
    engine.loadLevel(0);
    engine.loadLevel(300);
    engine.loadLevel(-5);
    engine.setLoadLevelState(1);
    EXPECT_EQ(fen(), "3k5/9/9/9/9/9/9/9/4N4/5K3 b - - 0 1");
}

TEST_F(EngineTest, OutOfRangeInputAnswersZeroAndChangesNothing) {
    engine.start(0);
    const std::string before = fen();
    EXPECT_EQ(engine.getSquares(-1), 0);
    EXPECT_EQ(engine.getSquares(256), 0);
    EXPECT_EQ(engine.getSquares(0), 0);  // a sentinel square
    EXPECT_EQ(engine.getFenByIndex(-1), 0);
    EXPECT_EQ(engine.getFenByIndex(engine.getFenLength()), 0);
    EXPECT_EQ(engine.getLastPointByIndex(-3), 0);
    EXPECT_EQ(engine.getBest(5), 0);
    // Sides other than 0 and 1 are ignored, and so are levels 0 and 9; the running game, its side
    // and its level stay as they were.
    engine.start(2);
    engine.start(-1);
    engine.setLevel(0);
    engine.setLevel(9);
    EXPECT_EQ(engine.level(), 1);
    EXPECT_EQ(engine.playerSide(), 0);
    EXPECT_EQ(fen(), before);
}

// The side is the player's colour as passed to start(), not the side to move. The code is what
// getMessageType() must return after the last move; before each move it must be 0.
struct EndCase {
    const char* name;
    std::string fen;
    std::vector<std::string> moves;
    int side;
    int code;
};

// Each chariot move gives check, and four plies bring the position back. The starting position
// thus stands for the third time after ply 8, and only then may the game end.
const std::vector<std::string> kRedCheckCycle = {"a8a9", "d9d8", "a9a8", "d8d9",
                                                 "a8a9", "d9d8", "a9a8", "d8d9"};

std::vector<EndCase> endCases() {
    std::vector<std::string> blackCheckCycle;
    for (const auto& m : kRedCheckCycle) {
        blackCheckCycle.push_back(xqtest::mirrorMove(m));
    }
    const std::string redCheck = "3k5/R8/9/9/9/9/9/9/9/5K3 w";
    // Mate and having no move each give a different code depending on the player's side. In the
    // no-move cases i7i8 covers d8 while the other chariot holds the e file, so the general on d9
    // is not in check but cannot move. The move limit case loads a clock of 119, and one quiet
    // move brings it to 120.
    return {
        {"red mates, player red", "4k4/1R7/9/9/9/9/9/9/R8/3K5 w", {"a1a9"}, 0, 1},
        {"red mates, player black", "4k4/1R7/9/9/9/9/9/9/R8/3K5 w", {"a1a9"}, 1, 2},
        {"black has no move, player black", "3k5/9/8R/9/4R4/9/9/9/9/5K3 w", {"i7i8"}, 1, 3},
        {"black has no move, player red", "3k5/9/8R/9/4R4/9/9/9/9/5K3 w", {"i7i8"}, 0, 4},
        {"repetition draw",
         "1n2k4/9/9/9/9/9/9/9/9/1N1K5 w",
         {"b0c2", "b9c7", "c2b0", "c7b9", "b0c2", "b9c7", "c2b0", "c7b9"},
         0,
         5},
        {"bare material", "3k5/9/9/9/9/9/9/9/4p4/3AK4 w", {"e0e1"}, 0, 6},
        {"move limit", "1n2k4/9/9/9/9/9/9/9/9/1N1K5 w - - 119 70", {"b0c2"}, 0, 6},
        {"black perpetual check", xqtest::mirrorFen(redCheck), blackCheckCycle, 1, 7},
        {"red perpetual check", "3k5/R8/9/9/9/9/9/9/9/5K3 w", kRedCheckCycle, 0, 8},
    };
}

TEST_F(EngineTest, EndCodes) {
    for (const EndCase& c : endCases()) {
        engine.init();
        load(c.fen);
        engine.start(c.side);
        // A refused FEN would log a line and start the normal game instead, so the moves below
        // would be played in the wrong position.
        ASSERT_TRUE(log.empty()) << c.name << ": " << (log.empty() ? "" : log[0]);
        for (std::size_t i = 0; i < c.moves.size(); ++i) {
            EXPECT_EQ(engine.getMessageType(), 0) << c.name << " before ply " << i;
            playByTaps(c.moves[i], c.side);
        }
        EXPECT_EQ(engine.getMessageType(), c.code) << c.name;
        // The game is over: taps no longer move, the computer does not move.
        const std::string over = fen();
        engine.turnByComputer();
        EXPECT_EQ(fen(), over) << c.name;
    }
}

TEST_F(EngineTest, ComputerMovesAreLegalAndPlayed) {
    engine.setLevel(2);
    engine.start(1);  // the computer has red and moves first
    // The move is packed in one number, with the source in the low byte and the destination above
    // it; 0 means there is no move.
    const int best = engine.getBest(0);
    ASSERT_NE(best, 0);
    EXPECT_EQ(fen(), std::string(xq::Position::kStartFen)) << "GetBest does not play";
    // The move in view squares: its source holds a red piece.
    const int from = best & 255;
    EXPECT_GE(engine.getSquares(from), 8);
    EXPECT_LE(engine.getSquares(from), 14);
    engine.turnByComputer();
    EXPECT_EQ(engine.canMove(), 1);
    EXPECT_NE(engine.getLastPointByIndex(0), 0);
    EXPECT_NE(fen(), std::string(xq::Position::kStartFen));
}

TEST_F(EngineTest, HintIsPlayedByTwoTaps) {
    engine.setLevel(3);
    engine.start(0);
    const int m = engine.getBest(0);
    const int from = m & 255;
    const int to = m >> 8;
    // Undoes the square numbering to get tap points: 170 is 10 * 16 + 10, which gives column 7 and
    // row 7. This works without knowing the player's side because the hint is already in view
    // squares.
    engine.clickChess((from & 15) - 3, (from >> 4) - 3);
    engine.clickChess((to & 15) - 3, (to >> 4) - 3);
    EXPECT_EQ(engine.canMove(), 1);
    EXPECT_EQ(engine.getLastPointByIndex(0), from);
    EXPECT_EQ(engine.getLastPointByIndex(1), to);
}

TEST_F(EngineTest, NoMoveMeansZero) {
    load("4k4/1R7/9/9/9/9/9/9/R8/3K5 w");
    engine.start(0);
    playByTaps("a1a9", 0);
    EXPECT_EQ(engine.getBest(0), 0);
}

TEST_F(EngineTest, BishopPointCheck) {
    engine.start(0);
    EXPECT_EQ(engine.checkBishopPoint(), 1);
}

}  // namespace
