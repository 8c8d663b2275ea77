/*
 * Drives the xiangqi engine through the calls a game front end makes: taps, puzzle loading, undo,
 * computer moves and queries that answer in plain integers. The fixture gives each test a fresh
 * Engine and gathers its log lines. Tests write moves as text such as "h2e2"; each half becomes a
 * view point for the player's side, and two taps make a move. Results come back as view squares
 * and piece codes, which turn with the player's side, and as a FEN, which does not. A puzzle is
 * loaded character by character before Start, which sets the side.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestPositions.h"
#include "xiangqi/core/Engine.h"

namespace {

using qipan::xiangqi::Engine;
using qipan::xiangqi::MakeSquare;

// The point the game taps for a coordinate square ("h2"), in the view of
// a player of the given side.
struct Point {
    int x;
    int y;
};
// Ranks count up from red's edge while y counts down the view, hence 9 minus the digit. "h2" gives
// column 7 and row 7, so side 0 taps (7, 7); for side 1 both axes flip, giving (8 - 7, 9 - 7) =
// (1, 2). Nothing is range-checked here: the text must be a file letter and a digit.
Point PointOf(const std::string& sq, int playerSide) {
    const int col = sq[0] - 'a';
    const int row = 9 - (sq[1] - '0');
    return playerSide == 1 ? Point{8 - col, 9 - row} : Point{col, row};
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink copies lines into the fixture's log, which is how tests tell a refused puzzle
        // from an accepted one.
        engine.SetLogSink([this](const std::string& line) { log.push_back(line); });
        // A fixed seed keeps the engine's random choices the same from run to run.
        engine.SetSeed(7);
        engine.Init();
    }

    // State 0 opens loading, LoadLevel takes one character at a time and state 1 closes it. The
    // helper checks nothing itself, so a test that depends on the text being accepted has to look
    // at log or Fen afterwards.
    void Load(const std::string& fen) {
        engine.SetLoadLevelState(0);
        for (char c : fen) {
            engine.LoadLevel(c);
        }
        engine.SetLoadLevelState(1);
    }

    void Tap(const std::string& sq, int side) {
        const Point p = PointOf(sq, side);
        engine.ClickChess(p.x, p.y);
    }

    // Plays a move by two taps and checks that the second tap moved.
    void PlayByTaps(const std::string& move, int side) {
        // The first tap must select a piece of the side to move and the second must hit one of its
        // destinations. The side argument is the viewer, not the mover, so the moves of both
        // colours are tapped with the same value.
        Tap(move.substr(0, 2), side);
        Tap(move.substr(2, 2), side);
        ASSERT_EQ(engine.CanMove(), 1) << "move " << move << " was not played";
    }

    // The engine hands out its FEN as one integer character code per index, so the text is rebuilt
    // here for comparison.
    std::string Fen() const {
        std::string out;
        for (int i = 0; i < engine.GetFenLength(); ++i) {
            out += static_cast<char>(engine.GetFenByIndex(i));
        }
        return out;
    }

    Engine engine;
    std::vector<std::string> log;
};

TEST_F(EngineTest, StartPositionSquares) {
    engine.Start(0);
    // Piece codes carry the colour: red pieces lie in 8 to 14, black ones start at 16 with the
    // general, and 0 is an empty point.
    EXPECT_EQ(engine.GetSquares(MakeSquare(4, 9)), 8);   // red general at the bottom
    EXPECT_EQ(engine.GetSquares(MakeSquare(4, 0)), 16);  // black general at the top
    EXPECT_EQ(engine.GetSquares(MakeSquare(1, 7)), 13);  // red cannon
    EXPECT_EQ(engine.GetSquares(MakeSquare(0, 3)), 22);  // black soldier
    EXPECT_EQ(engine.GetSquares(MakeSquare(4, 4)), 0);
    int pieces = 0;
    // Scanning all 256 indices, not just the 90 points, also catches a border square that wrongly
    // reports a piece.
    for (int i = 0; i < 256; ++i) {
        pieces += engine.GetSquares(i) != 0;
    }
    EXPECT_EQ(pieces, 32);
    EXPECT_EQ(Fen(), std::string(qipan::xiangqi::Position::kStartFen));
}

TEST_F(EngineTest, BlackPlayerSeesTheBoardTurned) {
    engine.Start(1);
    EXPECT_EQ(engine.GetSquares(MakeSquare(4, 0)), 8);   // red general now at the top
    EXPECT_EQ(engine.GetSquares(MakeSquare(4, 9)), 16);  // black general at the bottom
    EXPECT_EQ(engine.GetSquares(MakeSquare(7, 2)), 13);  // red cannon b2 seen turned
    EXPECT_EQ(Fen(), std::string(qipan::xiangqi::Position::kStartFen))
        << "FEN stays in the standard orientation";
    // Red moves first; the taps are view points.
    PlayByTaps("h2e2", 1);
    // In black's view h2 turns from (7, 7) to (1, 2), and e2, on the middle file, from (4, 7) to
    // (4, 2).
    EXPECT_EQ(engine.GetLastPointByIndex(0), MakeSquare(1, 2));
    EXPECT_EQ(engine.GetLastPointByIndex(1), MakeSquare(4, 2));
    EXPECT_EQ(engine.GetSquares(MakeSquare(4, 2)), 13);
}

TEST_F(EngineTest, TapModel) {
    engine.Start(0);
    EXPECT_EQ(engine.GetSelected(), 0);
    Tap("h2", 0);  // own cannon
    EXPECT_EQ(engine.GetSelected(), MakeSquare(7, 7));
    // Twelve is h3 to h6, the capture on h9 over the cannon on h7, h1, i2, and c2 to g2: 4 + 1 + 1
    // + 1 + 5.
    EXPECT_EQ(engine.GetPossiblyMove(), 12);
    EXPECT_EQ(engine.CanMove(), 0);
    Tap("b0", 0);  // another own piece selects it
    EXPECT_EQ(engine.GetSelected(), MakeSquare(1, 9));
    // The horse reaches a2 and c2; its way to d1 is blocked by the elephant on c0.
    EXPECT_EQ(engine.GetPossiblyMove(), 2);
    Tap("e5", 0);  // not a destination: the selection is dropped
    EXPECT_EQ(engine.GetSelected(), 0);
    EXPECT_EQ(engine.GetPossiblyMove(), 0);
    Tap("h7", 0);  // a black piece while red is to move
    EXPECT_EQ(engine.GetSelected(), 0);

    Tap("h2", 0);
    Tap("e2", 0);  // a legal destination plays the move
    EXPECT_EQ(engine.CanMove(), 1);
    EXPECT_EQ(engine.GetSelected(), 0);
    EXPECT_EQ(engine.GetSquares(MakeSquare(4, 7)), 13);
    EXPECT_EQ(engine.GetSquares(MakeSquare(7, 7)), 0);
    // x runs from 0 to 8 and y from 0 to 9, so each of these taps is one step outside. CanMove
    // keeps its answer from the move before them, while the next tap on the board resets it to 0.
    engine.ClickChess(9, 0);  // off the board: nothing changes
    engine.ClickChess(-1, 5);
    engine.ClickChess(3, 10);
    EXPECT_EQ(engine.CanMove(), 1);
    Tap("e2", 0);  // red piece, black to move: no selection, no move
    EXPECT_EQ(engine.CanMove(), 0);
    EXPECT_EQ(engine.GetSelected(), 0);
    Tap("h9", 0);
    EXPECT_EQ(engine.GetSelected(), MakeSquare(7, 0));
}

TEST_F(EngineTest, LegalDestinationsAreListed) {
    engine.Start(0);
    Tap("b0", 0);
    std::vector<int> targets;
    for (int i = 0; i < engine.GetPossiblyMove(); ++i) {
        targets.push_back(engine.GetPossiblyMoveByIndex(i));
    }
    // Sorted first, so that the test does not depend on the order in which the engine lists
    // destinations.
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<int>{MakeSquare(0, 7), MakeSquare(2, 7)}));
    EXPECT_EQ(engine.GetPossiblyMoveByIndex(2), 0);
    EXPECT_EQ(engine.GetPossiblyMoveByIndex(-1), 0);
}

TEST_F(EngineTest, LastPointUndoAndRestart) {
    engine.Start(0);
    engine.GetLastPoint();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(engine.GetLastPointByIndex(i), 0);
    }
    PlayByTaps("h2e2", 0);
    PlayByTaps("h7e7", 0);
    PlayByTaps("e2e6", 0);  // cannon takes the soldier
    engine.GetLastPoint();
    // Index 0 is the source, 1 the destination and 2 the captured piece, here 22 for the black
    // soldier on e6. The cannon takes it by jumping over red's own soldier on e3.
    EXPECT_EQ(engine.GetLastPointByIndex(0), MakeSquare(4, 7));
    EXPECT_EQ(engine.GetLastPointByIndex(1), MakeSquare(4, 3));
    EXPECT_EQ(engine.GetLastPointByIndex(2), 22);
    EXPECT_EQ(engine.GetLastPointByIndex(3), 0);
    engine.TurnUndo();
    EXPECT_EQ(engine.GetSquares(MakeSquare(4, 3)), 22);
    // One TurnUndo takes back a single ply, and the last point then describes the move before it:
    // h7e7, which captured nothing. No new GetLastPoint call is needed to see this.
    EXPECT_EQ(engine.GetLastPointByIndex(0), MakeSquare(7, 2));
    EXPECT_EQ(engine.GetLastPointByIndex(2), 0);
    engine.TurnUndo();
    engine.TurnUndo();
    engine.TurnUndo();  // nothing left to take back
    EXPECT_EQ(Fen(), std::string(qipan::xiangqi::Position::kStartFen));
    PlayByTaps("c3c4", 0);
    engine.Restart();
    EXPECT_EQ(Fen(), std::string(qipan::xiangqi::Position::kStartFen));
}

TEST_F(EngineTest, PuzzleLoadSurvivesStart) {
    const std::string puzzle = "4k4/1R7/9/9/9/9/9/9/R8/3K5 w - - 0 1";
    Load(puzzle);
    engine.Start(0);
    EXPECT_EQ(Fen(), puzzle);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(engine.GetSquares(MakeSquare(1, 1)), 12);
}

TEST_F(EngineTest, MalformedPuzzleIsRefusedForTheStartPosition) {
    // In order: an unknown letter, generals facing each other on an open file, black in check with
    // red to move, and no text at all.
    const char* bad[] = {"4k4/1R7/9/9/9/9/9/9/R8/3KX4 w", "4k4/9/9/9/9/9/9/9/9/4K4 w",
                         "3k5/9/9/9/9/9/9/9/9/3R1K3 w", ""};
    for (const char* text : bad) {
        log.clear();
        // With a good puzzle loaded first, a refusal must also drop that one: Start has to show
        // the start position, not the earlier puzzle.
        Load("4k4/1R7/9/9/9/9/9/9/R8/3K5 w");  // a good one first
        Load(text);
        engine.Start(0);
        EXPECT_EQ(Fen(), std::string(qipan::xiangqi::Position::kStartFen)) << text;
        ASSERT_EQ(log.size(), 1u) << text;
        EXPECT_NE(log[0].find("refused"), std::string::npos);
    }
}

TEST_F(EngineTest, LoadingIgnoresStrayCalls) {
    engine.Start(0);
    engine.LoadLevel('r');        // not loading: ignored
    engine.SetLoadLevelState(1);  // nothing was being loaded
    engine.SetLoadLevelState(7);
    EXPECT_EQ(Fen(), std::string(qipan::xiangqi::Position::kStartFen));
    engine.SetLoadLevelState(0);
    for (char c : std::string("3k5/9/9/9/9/9/9/9/4N4/5K3 b")) {
        engine.LoadLevel(c);
    }
    // These values are no usable characters. They must be skipped without spoiling the text
    // already collected, so the FEN below still loads, with its missing fields filled in.
    engine.LoadLevel(0);
    engine.LoadLevel(300);
    engine.LoadLevel(-5);
    engine.SetLoadLevelState(1);
    EXPECT_EQ(Fen(), "3k5/9/9/9/9/9/9/9/4N4/5K3 b - - 0 1");
}

TEST_F(EngineTest, OutOfRangeInputAnswersZeroAndChangesNothing) {
    engine.Start(0);
    const std::string before = Fen();
    EXPECT_EQ(engine.GetSquares(-1), 0);
    EXPECT_EQ(engine.GetSquares(256), 0);
    EXPECT_EQ(engine.GetSquares(0), 0);  // a sentinel square
    EXPECT_EQ(engine.GetFenByIndex(-1), 0);
    EXPECT_EQ(engine.GetFenByIndex(engine.GetFenLength()), 0);
    EXPECT_EQ(engine.GetLastPointByIndex(-3), 0);
    EXPECT_EQ(engine.GetBest(5), 0);
    engine.Start(2);
    engine.Start(-1);
    // Levels just outside the range are refused, so the level stays at 1 rather than moving to the
    // nearest end.
    engine.SetLevel(0);
    engine.SetLevel(9);
    EXPECT_EQ(engine.Level(), 1);
    EXPECT_EQ(engine.PlayerSide(), 0);
    EXPECT_EQ(Fen(), before);
}

struct EndCase {
    const char* name;
    std::string fen;
    std::vector<std::string> moves;
    int side;
    int code;
};

// The chariot checks along rank 9, then along rank 8, while the general steps between the two.
// Four plies restore the position, so eight bring its third occurrence.
const std::vector<std::string> kRedCheckCycle = {"a8a9", "d9d8", "a9a8", "d8d9",
                                                 "a8a9", "d9d8", "a9a8", "d8d9"};

std::vector<EndCase> EndCases() {
    std::vector<std::string> blackCheckCycle;
    for (const auto& m : kRedCheckCycle) {
        blackCheckCycle.push_back(xqtest::MirrorMove(m));
    }
    const std::string redCheck = "3k5/R8/9/9/9/9/9/9/9/5K3 w";
    // Codes 1 to 4 depend on the player: 1 and 2 are a mate won and lost, 3 and 4 the player or
    // the opponent left without a move. Bare material and the move limit share 6. In the last two
    // cases the player is the one checking, yet the codes differ, so 7 and 8 go by colour.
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
        {"black perpetual check", xqtest::MirrorFen(redCheck), blackCheckCycle, 1, 7},
        {"red perpetual check", "3k5/R8/9/9/9/9/9/9/9/5K3 w", kRedCheckCycle, 0, 8},
    };
}

TEST_F(EngineTest, EndCodes) {
    for (const EndCase& c : EndCases()) {
        engine.Init();
        Load(c.fen);
        engine.Start(c.side);
        // A refused FEN would quietly be replaced by the start position, so the case stops here
        // instead of failing later on its moves.
        ASSERT_TRUE(log.empty()) << c.name << ": " << (log.empty() ? "" : log[0]);
        for (std::size_t i = 0; i < c.moves.size(); ++i) {
            // Checked before every ply, so the end must come exactly with the last move; in the
            // repetition cases the second occurrence, after four plies, must still give 0.
            EXPECT_EQ(engine.GetMessageType(), 0) << c.name << " before ply " << i;
            PlayByTaps(c.moves[i], c.side);
        }
        EXPECT_EQ(engine.GetMessageType(), c.code) << c.name;
        // The game is over: taps no longer move, the computer does not move.
        const std::string over = Fen();
        engine.TurnByComputer();
        EXPECT_EQ(Fen(), over) << c.name;
    }
}

TEST_F(EngineTest, ComputerMovesAreLegalAndPlayed) {
    engine.SetLevel(2);
    engine.Start(1);  // the computer has red and moves first
    const int best = engine.GetBest(0);
    ASSERT_NE(best, 0);
    EXPECT_EQ(Fen(), std::string(qipan::xiangqi::Position::kStartFen)) << "GetBest does not play";
    // The move in view squares: its source holds a red piece.
    const int from = best & 255;
    EXPECT_GE(engine.GetSquares(from), 8);
    EXPECT_LE(engine.GetSquares(from), 14);
    engine.TurnByComputer();
    EXPECT_EQ(engine.CanMove(), 1);
    EXPECT_NE(engine.GetLastPointByIndex(0), 0);
    EXPECT_NE(Fen(), std::string(qipan::xiangqi::Position::kStartFen));
}

TEST_F(EngineTest, HintIsPlayedByTwoTaps) {
    engine.SetLevel(3);
    engine.Start(0);
    const int m = engine.GetBest(0);
    const int from = m & 255;
    const int to = m >> 8;
    // Undoes the square layout: the column is in the low four bits and the row in the next four,
    // both shifted by a border of 3. View point (7, 7) is square 10 * 16 + 10 = 170, and 170 & 15
    // and 170 >> 4 both give 10, then 7.
    engine.ClickChess((from & 15) - 3, (from >> 4) - 3);
    engine.ClickChess((to & 15) - 3, (to >> 4) - 3);
    EXPECT_EQ(engine.CanMove(), 1);
    EXPECT_EQ(engine.GetLastPointByIndex(0), from);
    EXPECT_EQ(engine.GetLastPointByIndex(1), to);
}

TEST_F(EngineTest, NoMoveMeansZero) {
    Load("4k4/1R7/9/9/9/9/9/9/R8/3K5 w");
    engine.Start(0);
    PlayByTaps("a1a9", 0);
    EXPECT_EQ(engine.GetBest(0), 0);
}

TEST_F(EngineTest, BishopPointCheck) {
    engine.Start(0);
    EXPECT_EQ(engine.CheckBishopPoint(), 1);
}

TEST_F(EngineTest, TheComputerTakesAHangingRookInsteadOfFollowingTheBook) {
    // After this line the book goes on c6c5; b7b0 wins red's rook.
    qipan::xiangqi::Game game;
    for (const char* m : {"h2e2", "b9c7", "h0g2", "a9b9", "i0h0", "h9g7", "b0c2", "i9h9", "a0b0"}) {
        ASSERT_TRUE(game.Play(qipan::xiangqi::TextToMove(m)));
    }
    const std::string fen = game.GetPosition().Fen();
    ASSERT_TRUE(game.Play(qipan::xiangqi::TextToMove("b7b0")));
    const std::string expected = game.GetPosition().Fen();
    engine.SetLevel(8);
    engine.SetThinkTime(200);
    Load(fen);
    engine.Start(0);  // the player has red; the computer answers with black
    engine.TurnByComputer();
    // Only the piece placement, the text before the first space, is compared.
    EXPECT_EQ(Fen().substr(0, Fen().find(' ')), expected.substr(0, expected.find(' ')));
}

TEST_F(EngineTest, TheWeakerStrengthsEndAtTheirOwnLimitsNotTheClock) {
    // The reply of a weak strength is as quick as its shallow search: its
    // search stops at its depth or node limit and never waits for, or is cut
    // by, its time budget. Middle-game positions, out of the book.
    const char* positions[] = {
        "r1bakab1r/9/1cn3nc1/p1p1p1p1p/9/2P6/P3P1P1P/1CN3NC1/9/R1BAKAB1R b",
        "2bakab2/9/2n1c1n2/p1p3p1p/4r4/2P6/P3P1P1P/2N1C1N2/4A4/2B1KAB1R b",
    };
    for (int level = 1; level <= 6; ++level) {
        const qipan::xiangqi::LevelSettings limits = qipan::xiangqi::LevelSettingsFor(level);
        for (const char* fen : positions) {
            engine.Init();
            Load(fen);
            engine.SetLevel(level);
            engine.Start(0);
            engine.TurnByComputer();
            ASSERT_EQ(engine.CanMove(), 1) << "level " << level;
            EXPECT_FALSE(engine.LastSearchStoppedByClock()) << "level " << level << " " << fen;
            // Zero nodes means the level has no node limit, so the search must have finished
            // exactly its set depth.
            if (limits.nodes == 0) {
                EXPECT_EQ(engine.LastSearchDepth(), limits.depth) << "level " << level;
            } else {
                // The node limit is checked every 1024 nodes.
                EXPECT_LE(engine.LastSearchNodes(), limits.nodes + 1024) << "level " << level;
            }
        }
    }
}

}  // namespace
