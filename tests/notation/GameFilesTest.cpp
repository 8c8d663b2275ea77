/*
 * Takes Xiangqi and Gomoku records through their text formats and back, then hands the readers
 * broken text and checks the line and message of each refusal. RandomGame and RandomGomoku supply
 * records that no table could cover, and Expect unwraps a read that should succeed. The malformed
 * cases are rows of Malformed, checked in loops that unpack the error side of the same variant.
 * The random generators have fixed seeds, so a failing run can be repeated.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/notation/GomokuFiles.h"
#include "game/notation/XqMoves.h"
#include "game/notation/XqNotation.h"
#include "game/notation/XqPgn.h"

namespace qipan::notation {
namespace {

// A game of `plies` random legal moves from `start` (fewer when a side has
// none left).
XqGameRecord RandomGame(std::mt19937& random, XqPosition start, std::size_t plies) {
    XqGameRecord record;
    // The start is kept apart from the position, which moves on with each ply; together with the
    // moves it describes the whole game.
    record.start = start;
    XqPosition position = start;
    for (std::size_t ply = 0; ply < plies; ++ply) {
        const std::vector<XqMove> moves = LegalMoves(position);
        // This has to come before the draw: with no moves, size() - 1 would wrap to a huge upper
        // bound.
        if (moves.empty()) {
            break;
        }
        const XqMove move =
            moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
        position.Play(move);
        record.moves.push_back(move);
    }
    return record;
}

// Unwraps a successful read. An error becomes a non-fatal failure carrying its text, and an empty
// Record is returned so that the caller's comparison still runs; the fatal ASSERT macros can't be
// used in a function that returns a value.
template <typename Record>
Record Expect(const GameFileRead<Record>& read) {
    if (const auto* error = std::get_if<GameFileError>(&read)) {
        ADD_FAILURE() << error->Text();
        return Record{};
    }
    return std::get<Record>(read);
}

TEST(XqPgn, AGameFromTheOpeningWritesTheXiangqiConventions) {
    // The start is left at its default, and the expected text has no FEN tag, so the default has
    // to be the opening position.
    XqGameRecord record;
    // The quotes inside the event name must come out as \" in the file, and reading must turn them
    // back.
    record.tags = {{"Event", "Casual \"quick\" game"}, {"Red", "Player"}, {"Black", "Computer"}};
    for (const char* move : {"h2e2", "h9g7", "h0g2", "i9h9"}) {
        record.moves.push_back(*ParseIccs(move));
    }
    // The result is written twice, as a tag and as the last word of the moves.
    record.result = "1/2-1/2";
    const std::string text = WriteXqPgn(record);
    EXPECT_EQ(text,
              "[Event \"Casual \\\"quick\\\" game\"]\n"
              "[Red \"Player\"]\n"
              "[Black \"Computer\"]\n"
              "[Result \"1/2-1/2\"]\n"
              "[Variant \"xiangqi\"]\n"
              "\n"
              "1. h2e2 h9g7 2. h0g2 i9h9 1/2-1/2\n");
    // The record never listed Result or Variant among its tags, so the reader may not add them
    // there.
    EXPECT_EQ(Expect(ReadXqPgn(text)), record);
}

TEST(XqPgn, RandomGamesFromSetUpPositionsReadBackIdentically) {
    std::mt19937 random(20270101);
    // Games 0, 3, 6 and 9 start from the opening, the other eight from a position reached by a
    // lead.
    for (int game = 0; game < 12; ++game) {
        // Some from the opening, some from a position reached in play with
        // either side to move, long enough to wrap the move lines.
        XqPosition start = XqPosition::Start();
        if (game % 3 != 0) {
            // The lead's length sets the side to move: game 1 plays 11 plies and leaves Black to
            // move, game 2 plays 12 and leaves Red.
            const XqGameRecord lead = RandomGame(random, start, 10 + game);
            for (const XqMove& move : lead.moves) {
                start.Play(move);
            }
        }
        // Lengths run from 30 plies in game 0 to 118 in game 11, unless a side runs out of moves
        // first.
        XqGameRecord record = RandomGame(random, start, 30 + 8 * game);
        record.tags = {{"Event", "Test " + std::to_string(game)}, {"Date", "2027.01.01"}};
        record.result = game % 2 == 0 ? "*" : "0-1";
        const std::string text = WriteXqPgn(record);
        // The FEN tag must be there exactly when the start is not the opening, so both directions
        // are checked at once.
        EXPECT_EQ(text.find("[FEN ") != std::string::npos, start != XqPosition::Start()) << text;
        const XqGameRecord back = Expect(ReadXqPgn(text));
        EXPECT_EQ(back, record) << text;
        // Writing the record just read must give the same text again, character for character.
        EXPECT_EQ(WriteXqPgn(back), text);
    }
}

TEST(XqPgn, OtherProgramsSpellingsAreRead) {
    // The text mixes a byte order mark, CRLF line ends, capitals and hyphens in moves, both
    // comment styles, a $1 mark, a number with no space after it and a "2..." for Black's move.
    const std::string text =
        "\xEF\xBB\xBF[Event \"From elsewhere\"]\r\n"
        "[Variant \"Xiangqi\"]\r\n"
        "\r\n"
        "1. H2-E2 {the central cannon} h9-g7 $1\r\n"
        "2.h0g2 ; the horse\r\n"
        "2... i9h9 1-0\r\n";
    const XqGameRecord record = Expect(ReadXqPgn(text));
    // Four moves means that no comment word, mark or move number was taken for a move.
    ASSERT_EQ(record.moves.size(), 4U);
    EXPECT_EQ(IccsText(record.moves[3]), "i9h9");
    // There is no Result tag here, so the result comes from the end of the moves alone.
    EXPECT_EQ(record.result, "1-0");
    // Just Event remains: the Variant tag is checked but not kept.
    EXPECT_EQ(record.tags.size(), 1U);
}

// One refused text with its expected error, used for PGN, PSQ and move lists alike.
struct Malformed {
    const char* text;
    std::int32_t line;
    const char* what;  // a part of the message
};

TEST(XqPgn, MalformedFilesAreRefusedWithTheirLine) {
    const std::vector<Malformed> cases = {
        {"", 1, "no game"},
        {"\n\n", 1, "no game"},
        {"[Event \"x\"\n1. h2e2 *\n", 1, "does not end with ']'"},
        {"[ \"x\"]\n1. h2e2 *\n", 1, "no name"},
        {"[Event x]\n1. h2e2 *\n", 1, "no quoted value"},
        {"[Event \"x\" \"y\"]\n", 1, "not one closed string"},
        {"[Event \"x\"]\n[Event \"y\"]\n", 2, "given twice"},
        {"[Result \"2-0\"]\n", 1, "not 1-0"},
        {"[Variant \"shogi\"]\n", 1, "not xiangqi"},
        {"[FEN \"rnbakabnr/9/9 w\"]\n", 1, "10 full ranks"},
        {"[FEN \"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAQABNR w\"]\n", 1,
         "unknown piece"},
        {"[Event \"x\"]\n[FEN \"9/9/9/9/4k4/9/9/9/9/4K4 w - - 0 1\"]\n", 2,
         "puts 'k' on e5, where that piece can never stand"},
        {"[FEN \"3k5/9/9/9/9/9/9/P8/9/4K4 w - - 0 1\"]\n", 1, "puts 'P' on a2"},
        {"[Event \"x\"]\n\n1. h2e2 h9g7\n2. h0g2 h9h8 *\n", 4, "move 4 'h9h8' is not legal"},
        {"1. e2e4 *\n", 1, "move 1 'e2e4' is not legal"},
        {"1. h2e2 Nf6 *\n", 1, "move 2 'Nf6' is not a move"},
        {"1. h2e2\n2. h0 *\n", 2, "not a move"},
        {"1. h2e2 {a comment\nh9g7 *\n", 1, "never closed"},
        {"1. h2e2 (1... h9g7) *\n", 1, "variations"},
        {"1. h2e2 *\n2. h9g7\n", 2, "after the result"},
        {"[Result \"1-0\"]\n\n1. h2e2 0-1\n", 3, "differs from the Result tag"},
        {"1. h2e2\n[Event \"late\"]\n", 2, "a tag after the moves"},
        {"1. h2e2 h2e3 *\n", 1, "not legal"},
        {"[FEN \"4k4/9/9/9/9/9/9/9/9/4K4 b - - 0 1\"]\n1... e9e8 *\n", 2, "not legal"},
    };
    for (const Malformed& malformed : cases) {
        const auto read = ReadXqPgn(malformed.text);
        const auto* error = std::get_if<GameFileError>(&read);
        // A fatal check, because the error is dereferenced right after it; a text that is wrongly
        // accepted ends the test here.
        ASSERT_NE(error, nullptr) << malformed.text;
        EXPECT_EQ(error->line, malformed.line) << malformed.text << " -> " << error->Text();
        EXPECT_NE(error->what.find(malformed.what), std::string::npos)
            << malformed.text << " -> " << error->Text();
    }
}

// Shuffles all the points of the board and takes the first ones, so no point comes twice. The
// count may not exceed the 225 points.
GomokuRecord RandomGomoku(std::mt19937& random, std::size_t count) {
    GomokuRecord record;
    std::vector<GomokuPoint> free;
    for (std::int32_t column = 0; column < kGomokuSize; ++column) {
        for (std::int32_t row = 0; row < kGomokuSize; ++row) {
            free.push_back({column, row});
        }
    }
    std::shuffle(free.begin(), free.end(), random);
    record.moves.assign(free.begin(), free.begin() + static_cast<std::ptrdiff_t>(count));
    return record;
}

TEST(GomokuFiles, PsqAndMoveListReadBackIdentically) {
    GomokuRecord corners;
    corners.moves = {{7, 7}, {0, 0}, {14, 0}, {0, 14}, {14, 14}};
    // PSQ counts columns and rows from 1 with rows running downwards, so a point becomes column +
    // 1, 15 - row: {0, 0} is written 1,15 and {0, 14} is written 1,1.
    EXPECT_EQ(WriteGomokuPsq(corners),
              "Piskvorky 15x15, 11:11, 0\n8,8,0\n1,15,0\n15,15,0\n1,1,0\n15,1,0\n-1\n");
    // Here rows count upwards, so {0, 0} is A1 and {0, 14} is A15.
    EXPECT_EQ(WriteGomokuMoveList(corners), "H8\nA1\nO1\nA15\nO15\n");
    std::mt19937 random(8);
    // From a single stone to a full board of 15 x 15 = 225.
    for (std::size_t count : {1U, 5U, 60U, 225U}) {
        const GomokuRecord record = RandomGomoku(random, count);
        EXPECT_EQ(Expect(ReadGomokuPsq(WriteGomokuPsq(record))), record);
        EXPECT_EQ(Expect(ReadGomokuMoveList(WriteGomokuMoveList(record))), record);
    }
    // The manager's closing lines and times, and a numbered list on one line.
    const GomokuRecord managed = Expect(ReadGomokuPsq(
        "Piskvorky 15x15, 5:9, 1\r\n8,8,1250\r\n9,7,30\r\npbrain-one\r\npbrain-two\r\n-1\r\n"));
    EXPECT_EQ(managed.moves, (std::vector<GomokuPoint>{{7, 7}, {8, 8}}));
    EXPECT_EQ(Expect(ReadGomokuMoveList("1. H8 2. i9, J10\n")).moves,
              (std::vector<GomokuPoint>{{7, 7}, {8, 8}, {9, 9}}));
}

TEST(GomokuFiles, MalformedFilesAreRefusedWithTheirLine) {
    const std::vector<Malformed> psq = {
        {"", 1, "empty"},
        {"Gomoku 15x15\n8,8,0\n", 1, "'Piskvorky'"},
        {"Piskvorky 20x20, 1:1, 0\n", 1, "not 15x15"},
        {"Piskvorky 15by15, 1:1, 0\n", 1, "WIDTHxHEIGHT"},
        {"Piskvorky 15x15, 1:1, 0\n8,8,0\n16,1,0\n", 3, "off the 15x15 board"},
        {"Piskvorky 15x15, 1:1, 0\n0,8,0\n", 2, "off the 15x15 board"},
        {"Piskvorky 15x15, 1:1, 0\n8,8,0\n8,8,0\n", 3, "played twice"},
        {"Piskvorky 15x15, 1:1, 0\n8,,0\n", 2, "not column,row,time"},
        {"Piskvorky 15x15, 1:1, 0\n8,8,0\n-1\n9,9,0\n", 4, "after the closing lines"},
        {"Piskvorky 15x15, 1:1, 0\n8,8-,0\n", 2, "not column,row,time"},
    };
    const std::vector<Malformed> list = {
        {"", 1, "no moves"},
        {"\n\n", 2, "no moves"},
        {"H8\nH16\n", 2, "not a point"},
        {"H8\nZ1\n", 2, "not a point"},
        {"H8 I9\n\nH8\n", 3, "played twice"},
        {"1. H8 2. 8H\n", 1, "not a point"},
    };
    // Both readers share one signature, which gives the two pairs the same type and lets one loop
    // serve both tables.
    for (const auto& [cases, read] :
         {std::pair{psq, &ReadGomokuPsq}, std::pair{list, &ReadGomokuMoveList}}) {
        for (const Malformed& malformed : cases) {
            // The result needs a name, since the error pointer below points into it.
            const auto result = read(malformed.text);
            const auto* error = std::get_if<GameFileError>(&result);
            ASSERT_NE(error, nullptr) << malformed.text;
            EXPECT_EQ(error->line, malformed.line) << malformed.text << " -> " << error->Text();
            EXPECT_NE(error->what.find(malformed.what), std::string::npos)
                << malformed.text << " -> " << error->Text();
        }
    }
}

}  // namespace
}  // namespace qipan::notation
