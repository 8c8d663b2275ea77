// A game's record through the game files and the clipboard texts, as the
// move list exports and imports it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameFiles.h"
#include "game/GameRecord.h"
#include "game/notation/XqNotation.h"

namespace qipan {
namespace {

template <typename T>
T Expect(const notation::GameFileRead<T>& read) {
    if (const auto* error = std::get_if<notation::GameFileError>(&read)) {
        ADD_FAILURE() << error->Text();
        return T{};
    }
    return std::get<T>(read);
}

GameRecord ChessGame(const char* fen, const std::vector<const char*>& moves) {
    GameRecord record;
    record.type = GameType::CnChess;
    record.xqStart = *notation::XqPosition::FromFen(fen);
    for (const char* move : moves) {
        record.xqMoves.push_back(*notation::ParseIccs(move));
    }
    return record;
}

TEST(GameRecordFiles, AChessGameReadsBackFromItsPgnAndItsResultIsTheBoards) {
    const GameRecord opening =
        ChessGame(notation::XqPosition::kStartFen.data(), {"h2e2", "h9g7", "h0g2"});
    const std::string pgn = WriteGameFile(opening, GameFileKind::Pgn);
    EXPECT_NE(pgn.find("[Variant \"xiangqi\"]"), std::string::npos) << pgn;
    EXPECT_EQ(pgn.find("[FEN"), std::string::npos) << pgn;
    EXPECT_NE(pgn.find("h2e2"), std::string::npos) << pgn;
    EXPECT_EQ(Expect(ReadGameFile(pgn, GameType::CnChess, "pgn")), opening);
    EXPECT_EQ(XqResultOf(opening), "*");

    // A set-up position with a mate in one: the FEN tag and Red's win.
    const GameRecord mate = ChessGame("3k5/R8/9/9/9/9/9/9/1R7/4K4 w - - 0 1", {"b1b9"});
    EXPECT_EQ(XqResultOf(mate), "1-0");
    const std::string setUp = WriteGameFile(mate, GameFileKind::Pgn);
    EXPECT_NE(setUp.find("[FEN \"3k5/R8/9/9/9/9/9/9/1R7/4K4 w"), std::string::npos) << setUp;
    EXPECT_NE(setUp.find("1-0"), std::string::npos) << setUp;
    EXPECT_EQ(Expect(ReadGameFile(setUp, GameType::CnChess, "")), mate);
}

TEST(GameRecordFiles, APastedFenIsAGameWithoutMoves) {
    const GameRecord game = ChessGame(notation::XqPosition::kStartFen.data(), {"h2e2", "h9g7"});
    const std::string fen = WriteGameFile(game, GameFileKind::Fen);
    const GameRecord pasted = Expect(ReadGameFile(fen, GameType::CnChess, ""));
    EXPECT_EQ(pasted.MoveCount(), 0U);
    EXPECT_EQ(pasted.xqStart, XqPositionAt(game, 2));
    const auto bad = ReadGameFile("\n  rnbakabnr/9/1c5c1 w\n", GameType::CnChess, "");
    const auto* error = std::get_if<notation::GameFileError>(&bad);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->line, 2);
    EXPECT_EQ(error->fault, notation::GameFileFault::FenRanks) << error->what;
    EXPECT_NE(error->what.find("FEN"), std::string::npos) << error->what;
}

TEST(GameRecordFiles, AGomokuGameReadsBackFromItsPsqAndItsMoveList) {
    GameRecord game;
    game.type = GameType::Gomoku;
    game.stones = {{{7, 7}, ChessType::Black},
                   {{0, 0}, ChessType::White},
                   {{14, 14}, ChessType::Black},
                   {{0, 14}, ChessType::White}};
    for (const GameFileKind kind : FileKindsOf(GameType::Gomoku)) {
        const std::string text = WriteGameFile(game, kind);
        EXPECT_EQ(Expect(ReadGameFile(text, GameType::Gomoku, ExtensionOf(kind))), game) << text;
        // The content tells the kinds apart without the extension.
        EXPECT_EQ(Expect(ReadGameFile(text, GameType::Gomoku, "")), game) << text;
    }
    EXPECT_EQ(MoveTexts(game, false), (std::vector<std::string>{"H8", "A1", "O15", "A15"}));
    // A PSQ whose first line is broken is refused as a PSQ, on its line.
    const auto bad = ReadGameFile("Piskvorky 20x20, 1:1, 0\n", GameType::Gomoku, "psq");
    const auto* error = std::get_if<notation::GameFileError>(&bad);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->line, 1);
}

TEST(GameRecordFiles, PositionsAlongARecordAndTheMoveBetweenTwo) {
    const GameRecord game =
        ChessGame(notation::XqPosition::kStartFen.data(), {"h2e2", "h9g7", "e2e6"});
    for (std::size_t ply = 0; ply < 3; ++ply) {
        EXPECT_EQ(XqMoveBetween(XqPositionAt(game, ply), XqPositionAt(game, ply + 1)),
                  game.xqMoves[ply]);
    }
    // Two moves apart, or the same position, is no one move.
    EXPECT_FALSE(XqMoveBetween(XqPositionAt(game, 0), XqPositionAt(game, 2)));
    EXPECT_FALSE(XqMoveBetween(XqPositionAt(game, 1), XqPositionAt(game, 1)));
    EXPECT_EQ(XqPositionAt(game, 99), XqPositionAt(game, 3));
    // The cannon's capture is named in the position it is played from.
    EXPECT_EQ(MoveTexts(game, false).back(), "炮五进四");
}

TEST(GameRecordFiles, BoardPointsAndNotationSquaresAgree) {
    std::int32_t x = -1;
    std::int32_t y = -1;
    GomokuBoardPoint({0, 0}, x, y);  // A1: the bottom left corner
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 14);
    EXPECT_EQ(GomokuPointOf(14, 0), (notation::GomokuPoint{14, 14}));  // O15
    // a0 is Red's left corner: bottom left, or top right on a turned board.
    XqBoardPoint({0, 0}, false, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 9);
    XqBoardPoint({0, 0}, true, x, y);
    EXPECT_EQ(x, 8);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(XqSquareOf(8, 0, true), (notation::XqSquare{0, 0}));
    EXPECT_EQ(XqSquareOf(4, 0, false), (notation::XqSquare{4, 9}));
}

}  // namespace
}  // namespace qipan

namespace qipan {
namespace {

TEST(GameRecordFiles, TheSideToMoveOfEveryPositionOfARecord) {
    // Chinese chess from a set-up position with Black to move: White (the
    // second side) first, then in turn; clamped past the end.
    const GameRecord chess =
        ChessGame("r1bakab1r/9/1cn4c1/p1p1p1p1p/9/2P6/P3P1P1P/1C2C1N2/9/RNBAKAB1R b - - 0 4",
                  {"i9h9", "i0h0"});
    GameRecord gomoku;
    gomoku.type = GameType::Gomoku;
    // A layout of two stones, then White plays first.
    gomoku.setup = {{{7, 7}, ChessType::Black}, {{8, 8}, ChessType::Black}};
    gomoku.stones = {{{6, 6}, ChessType::White}, {{5, 5}, ChessType::Black}};
    GameRecord empty;
    empty.type = GameType::Gomoku;
    struct Case {
        const GameRecord* record;
        std::size_t ply;
        ChessType side;
    };
    const std::vector<Case> cases = {
        {&chess, 0, ChessType::White},  {&chess, 1, ChessType::Black},
        {&chess, 2, ChessType::White},  {&chess, 9, ChessType::White},
        {&gomoku, 0, ChessType::White}, {&gomoku, 1, ChessType::Black},
        {&gomoku, 2, ChessType::White}, {&empty, 0, ChessType::Black},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SideToMoveAt(*c.record, c.ply), c.side)
            << (c.record == &chess ? "chess" : "gomoku") << " ply " << c.ply;
    }
}

}  // namespace
}  // namespace qipan
