/*
 * Checks, through real SQLite files, that a saved game survives reopening and that whatever cannot
 * be used is kept away from the player. A typical test writes a game through one SavedGameStore,
 * lets it go out of scope, perhaps alters the file with RawSql, and reads it back through a second
 * store on the same path. Two kinds of trouble are told apart: a file that is not a usable store
 * is moved aside as a whole, while bad rows in a proper store cost just the game they belong to.
 * Begin has to come before AddMove, and plies count from 1.
 */
#include "data/SavedGameStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/LogRecorder.h"
#include "support/TempDataFolder.h"

namespace qipan {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that two files can be compared byte for byte. A file that cannot be opened
// gives an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs SQL on a file directly, as another program (or an older or newer
// version of this one) would.
void RawSql(const fs::path& file, const std::string& sql) {
    // The function returns nothing because a failing ASSERT leaves it with a plain return.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The text is copied before sqlite3_free releases it; on success SQLite leaves the pointer
    // null, which becomes an empty message.
    const std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    // Closing comes before the check on the code, since a failing ASSERT would return at once and
    // leave the connection open on a file the test goes on to use.
    sqlite3_close(db);
    ASSERT_EQ(code, SQLITE_OK) << message;
}

// Builds the header of a game against the computer with the player as Black. Level 5 gives what
// the row (2, 0, 5, 1, 0, ...) of the first-version test must read back as: kind 2, mode 0, level
// 5, player_black 1, forbidden 0.
SavedGameHeader ChessAgainstLevel(std::uint32_t level) {
    SavedGameHeader header;
    header.type = GameType::CnChess;
    header.mode = GameModel::AI;
    header.level = level;
    header.playerBlack = true;
    return header;
}

// Gives each test a folder and a log recorder of its own. Stores are locals of the test bodies, so
// they are destroyed before folder_ is.
class SavedGameStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return folder_.Path() / SavedGameStore::kFileName; }
    test::TempDataFolder folder_;
    test::LogRecorder log_;
};

TEST_F(SavedGameStoreTest, AGameComesBackAfterTheStoreIsOpenedAgain) {
    const SavedGameHeader header = ChessAgainstLevel(5);
    {
        // The inner scope ends this store before the second one opens, so the game can only come
        // back from the file.
        SavedGameStore store(File());
        ASSERT_TRUE(store.Begin(header));
        ASSERT_TRUE(store.AddMove(GameType::CnChess, 1, {0xb4, 0x94}, {3, 3, 0}));
        ASSERT_TRUE(store.AddMove(GameType::CnChess, 2, {0x3a, 0x5a}, {9, 3, 6}));
    }
    SavedGameStore store(File());
    const std::optional<SavedGame> game = store.Load(GameType::CnChess);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->header, header);
    // The clocks belong to the game and not to each move: {9, 3, 6} from the second AddMove has
    // replaced {3, 3, 0} from the first.
    EXPECT_EQ(game->clocks, (GameClocks{9, 3, 6}));
    EXPECT_EQ(game->moves, (std::vector<SavedMove>{{0xb4, 0x94}, {0x3a, 0x5a}}));
    // The other game has a place of its own.
    EXPECT_FALSE(store.Load(GameType::Gomoku));
}

TEST_F(SavedGameStoreTest, TakeBacksNewGamesAndClearingReplaceWhatWasKept) {
    SavedGameStore store(File());
    SavedGameHeader gomoku;
    gomoku.type = GameType::Gomoku;
    gomoku.mode = GameModel::Double;
    gomoku.forbidden = true;
    ASSERT_TRUE(store.Begin(gomoku));
    for (std::int32_t ply = 1; ply <= 4; ++ply) {
        ASSERT_TRUE(store.AddMove(GameType::Gomoku, ply, {ply, 7}, {ply, ply, 0}));
    }
    // The number is how many moves stay, not how many go: of four plies, 3 and 4 are dropped. The
    // clocks are written along with it.
    ASSERT_TRUE(store.KeepMoves(GameType::Gomoku, 2, {5, 3, 2}));
    // A move played after the take-back takes the place of the old third.
    ASSERT_TRUE(store.AddMove(GameType::Gomoku, 3, {9, 9}, {6, 4, 2}));
    std::optional<SavedGame> game = store.Load(GameType::Gomoku);
    ASSERT_TRUE(game);
    // Exactly three moves also proves that the old fourth, {4, 7}, did not come back behind the
    // new third.
    EXPECT_EQ(game->moves, (std::vector<SavedMove>{{1, 7}, {2, 7}, {9, 9}}));
    EXPECT_EQ(game->clocks, (GameClocks{6, 4, 2}));
    EXPECT_TRUE(game->header.forbidden);

    // A game without a move yet is nothing to continue.
    ASSERT_TRUE(store.Begin(gomoku));
    // Finding nothing here also shows that Begin removed the three moves of the game before; had
    // they stayed, there would be something to load.
    EXPECT_FALSE(store.Load(GameType::Gomoku));
    // The new game counts its plies from 1 again, and this single move is enough to make it a game
    // worth continuing.
    ASSERT_TRUE(store.AddMove(GameType::Gomoku, 1, {7, 7}, {}));
    EXPECT_TRUE(store.HasGame(GameType::Gomoku));
    ASSERT_TRUE(store.Clear(GameType::Gomoku));
    EXPECT_FALSE(store.HasGame(GameType::Gomoku));
}

TEST_F(SavedGameStoreTest, ASetUpStartComesBackWithItsGameAndGoesWithIt) {
    SavedGameHeader header;
    header.type = GameType::CnChess;
    header.mode = GameModel::Double;
    header.start = "3k5/R8/9/9/9/9/9/9/1R7/4K4 b - - 0 12";
    {
        SavedGameStore store(File());
        ASSERT_TRUE(store.Begin(header));
        // Read as x + y * 16 + 51, the squares are 0x36 = 54 for point (3, 0) and 0x46 = 70 for
        // point (3, 1): the black general of the set-up start steps forward, Black being the side
        // to move.
        ASSERT_TRUE(store.AddMove(GameType::CnChess, 1, {0x36, 0x46}, {}));
    }
    SavedGameStore store(File());
    std::optional<SavedGame> game = store.Load(GameType::CnChess);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->header, header);
    // A new game from the opening has no start of its own.
    header.start.clear();
    // Begin has to remove the start kept for the game before, not merely skip writing one;
    // otherwise the opening moves would be replayed from the wrong position.
    ASSERT_TRUE(store.Begin(header));
    ASSERT_TRUE(store.AddMove(GameType::CnChess, 1, {0xb4, 0x94}, {}));
    game = store.Load(GameType::CnChess);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->header.start, "");
    // Clearing takes the start with the game.
    header.start = "4k4/9/9/9/9/9/9/9/9/4K4 w - - 0 1";
    ASSERT_TRUE(store.Begin(header));
    // The start is cleared before any move was made, so Clear must work on a game that Load would
    // not even report.
    ASSERT_TRUE(store.Clear(GameType::CnChess));
    ASSERT_TRUE(store.Begin(ChessAgainstLevel(2)));
    ASSERT_TRUE(store.AddMove(GameType::CnChess, 1, {0xb4, 0x94}, {}));
    EXPECT_EQ(store.Load(GameType::CnChess)->header.start, "");
    // A Gomoku game has no set-up start.
    SavedGameHeader gomoku;
    gomoku.type = GameType::Gomoku;
    gomoku.start = "4k4/9/9/9/9/9/9/9/9/4K4 w - - 0 1";
    // Begin and AddMove both succeed with this header; it is Load that returns nothing.
    ASSERT_TRUE(store.Begin(gomoku));
    ASSERT_TRUE(store.AddMove(GameType::Gomoku, 1, {7, 7}, {}));
    EXPECT_FALSE(store.Load(GameType::Gomoku));
}

TEST_F(SavedGameStoreTest, AStoreOfTheFirstVersionIsReadAsItIs) {
    // The tables and version a store had before start positions were kept.
    RawSql(File(),
           "CREATE TABLE game (kind INTEGER PRIMARY KEY NOT NULL, mode INTEGER NOT NULL, level "
           "INTEGER NOT NULL, player_black INTEGER NOT NULL, forbidden INTEGER NOT NULL, "
           "clock_total INTEGER NOT NULL, clock_left INTEGER NOT NULL, clock_right INTEGER NOT "
           "NULL);"
           "CREATE TABLE moves (kind INTEGER NOT NULL, ply INTEGER NOT NULL, a INTEGER NOT NULL, b "
           "INTEGER NOT NULL, PRIMARY KEY (kind, ply)) WITHOUT ROWID;"
           "INSERT INTO game VALUES (2, 0, 5, 1, 0, 40, 20, 20);"
           "INSERT INTO moves VALUES (2, 1, 180, 148), (2, 2, 58, 90);"
           "PRAGMA user_version = 1;");
    {
        SavedGameStore store(File());
        // An older version is no reason to move the file: it is opened in place and its rows are
        // read where they are.
        EXPECT_EQ(store.File().SetAside(), platform::SqliteFile::Aside::None);
        const std::optional<SavedGame> game = store.Load(GameType::CnChess);
        ASSERT_TRUE(game);
        EXPECT_EQ(game->header, ChessAgainstLevel(5));
        EXPECT_EQ(game->clocks, (GameClocks{40, 20, 20}));
        // The decimal squares are the ones other tests write in hexadecimal: 180 and 148 are 0xb4
        // and 0x94, 58 and 90 are 0x3a and 0x5a.
        EXPECT_EQ(game->moves, (std::vector<SavedMove>{{180, 148}, {58, 90}}));
        // It takes a set-up start from now on.
        SavedGameHeader header = ChessAgainstLevel(5);
        header.start = "4k4/9/9/9/9/9/9/9/9/4K4 w - - 0 1";
        // The tables created above have no column for a start, so this succeeds and reads back
        // only if the store has made room for one in the old file.
        ASSERT_TRUE(store.Begin(header));
        ASSERT_TRUE(store.AddMove(GameType::CnChess, 1, {0xc7, 0xb7}, {}));
    }
    SavedGameStore store(File());
    // The file now holds what both versions wrote. Opening it once more checks that the result is
    // still recognised as a store and not taken for a damaged one.
    EXPECT_EQ(store.File().SetAside(), platform::SqliteFile::Aside::None);
    const std::optional<SavedGame> game = store.Load(GameType::CnChess);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->header.start, "4k4/9/9/9/9/9/9/9/9/4K4 w - - 0 1");
}

TEST_F(SavedGameStoreTest, AGarbageFileIsSetAsideUntouchedAndAFreshStoreWorks) {
    const std::string garbage = "this is not a database, only text of some length";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the store opens the file.
    std::ofstream(File(), std::ios::binary) << garbage;
    SavedGameStore store(File());
    EXPECT_EQ(store.File().SetAside(), platform::SqliteFile::Aside::Damaged);
    ASSERT_TRUE(store.File().SetAsidePath());
    EXPECT_EQ(ReadAll(*store.File().SetAsidePath()), garbage);
    EXPECT_NE(store.File().SetAsidePath()->string().find("game.db.corrupt-"), std::string::npos);
    // The replacement is a real file again; falling back to memory would pass the checks below but
    // lose the game at exit.
    EXPECT_FALSE(store.File().InMemory());
    EXPECT_FALSE(log_.Lines(platform::LogType::Warning).empty());
    ASSERT_TRUE(store.Begin(ChessAgainstLevel(1)));
    ASSERT_TRUE(store.AddMove(GameType::CnChess, 1, {0xb4, 0x94}, {}));
    EXPECT_TRUE(store.HasGame(GameType::CnChess));
}

TEST_F(SavedGameStoreTest, AFileOfANewerVersionIsSetAsideAndNotChanged) {
    {
        SavedGameStore store(File());
        ASSERT_TRUE(store.Begin(ChessAgainstLevel(2)));
        ASSERT_TRUE(store.AddMove(GameType::CnChess, 1, {0xb4, 0x94}, {}));
    }
    // The checkpoint folds any write-ahead log into the main file, so that the byte comparison
    // below covers the saved game too. Adding 1 to kSchemaVersion keeps the file newer whenever
    // the version is raised.
    RawSql(File(), "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA user_version = " +
                       std::to_string(SavedGameStore::kSchemaVersion + 1) + ";");
    // Taken after the version was changed, so it is the file exactly as the next store finds it.
    const std::string before = ReadAll(File());
    SavedGameStore store(File());
    EXPECT_EQ(store.File().SetAside(), platform::SqliteFile::Aside::Newer);
    ASSERT_TRUE(store.File().SetAsidePath());
    EXPECT_NE(store.File().SetAsidePath()->string().find("game.db.newer-"), std::string::npos);
    EXPECT_EQ(ReadAll(*store.File().SetAsidePath()), before);
    // The level 2 game stays in the file set aside; the store in its place starts empty.
    EXPECT_FALSE(store.HasGame(GameType::CnChess));
    bool named = false;
    for (const std::string& line : log_.Lines(platform::LogType::Warning)) {
        named = named || line.find("newer version") != std::string::npos;
    }
    EXPECT_TRUE(named);
}

// This file is valid SQLite and its user_version is still 0, so neither a failed open nor a
// version number gives it away: the store has to notice that the tables are not its own.
TEST_F(SavedGameStoreTest, ADatabaseOfAnotherProgramIsSetAside) {
    RawSql(File(), "CREATE TABLE photos (id INTEGER PRIMARY KEY, data BLOB)");
    SavedGameStore store(File());
    EXPECT_EQ(store.File().SetAside(), platform::SqliteFile::Aside::Damaged);
    EXPECT_TRUE(store.Begin(ChessAgainstLevel(1)));
}

// Rows another program wrote into a store of the right shape: each is
// dropped with a warning instead of reaching the game.
struct BadRows {
    // Shown when a check fails, because the test's name carries just the case's index.
    const char* what;
    // Runs on a store holding one level 3 chess game of two moves, so statements on the game table
    // need no WHERE.
    const char* sql;
};

class SavedGameBadRowsTest : public SavedGameStoreTest,
                             public ::testing::WithParamInterface<BadRows> {};

// Each case starts from a good game, closes the store, spoils one thing with RawSql and opens the
// file again. Afterwards the file must still be in its place, the game gone and a warning logged.
TEST_P(SavedGameBadRowsTest, AreDroppedWithAWarning) {
    {
        SavedGameStore store(File());
        ASSERT_TRUE(store.Begin(ChessAgainstLevel(3)));
        ASSERT_TRUE(store.AddMove(GameType::CnChess, 1, {0xb4, 0x94}, {}));
        ASSERT_TRUE(store.AddMove(GameType::CnChess, 2, {0x3a, 0x5a}, {}));
    }
    RawSql(File(), GetParam().sql);
    SavedGameStore store(File());
    // Bad rows do not condemn the file: setting it aside would also lose the other kind's game.
    EXPECT_EQ(store.File().SetAside(), platform::SqliteFile::Aside::None);
    EXPECT_FALSE(store.Load(GameType::CnChess)) << GetParam().what;
    EXPECT_FALSE(log_.Lines(platform::LogType::Warning).empty()) << GetParam().what;
    // The bad game is gone; a new one is kept as usual.
    ASSERT_TRUE(store.Begin(ChessAgainstLevel(3)));
    ASSERT_TRUE(store.AddMove(GameType::CnChess, 1, {0xb4, 0x94}, {}));
    EXPECT_TRUE(store.HasGame(GameType::CnChess));
}

// Kind 2 is Chinese chess. The huge square is 2^32 + 148: cut to 32 bits it would become 148, the
// good value the move already had, so the range must be checked on the full number. SQLite keeps
// 'e2' as text even in an INTEGER column, and the printf makes a start of 200 nines.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavedGameBadRowsTest,
    ::testing::Values(BadRows{"a puzzle", "UPDATE game SET mode = 2"},
                      BadRows{"an unknown mode", "UPDATE game SET mode = 99"},
                      BadRows{"a strength off the table", "UPDATE game SET level = 9"},
                      BadRows{"no strength in a computer game", "UPDATE game SET level = 0"},
                      BadRows{"a colour that is neither", "UPDATE game SET player_black = 5"},
                      BadRows{"a negative clock", "UPDATE game SET clock_left = -1"},
                      BadRows{"a move missing", "DELETE FROM moves WHERE ply = 1"},
                      BadRows{"a square off the board", "UPDATE moves SET a = 0 WHERE ply = 2"},
                      BadRows{"a move onto its own square", "UPDATE moves SET b = a WHERE ply = 1"},
                      BadRows{"a huge square",
                              "UPDATE moves SET b = 4294967296 + 148 WHERE ply = 1"},
                      BadRows{"text for a square", "UPDATE moves SET a = 'e2' WHERE ply = 1"},
                      BadRows{"a start that is no FEN",
                              "INSERT INTO game_start VALUES (2, 'DROP TABLE game; --')"},
                      BadRows{"a start longer than any FEN",
                              "INSERT INTO game_start VALUES (2, printf('%.200c', '9'))"},
                      BadRows{"letters no FEN has", "INSERT INTO game_start VALUES (2, 'xyz/9')"}),
    [](const ::testing::TestParamInfo<BadRows>& info) {
        // Test names may hold only letters, digits and underscores, so the spaced labels in `what`
        // cannot be used.
        return "Case" + std::to_string(info.index);
    });

TEST_F(SavedGameStoreTest, GomokuMovesOutsideTheBoardAreRefused) {
    SavedGameStore store(File());
    SavedGameHeader gomoku;
    gomoku.type = GameType::Gomoku;
    gomoku.mode = GameModel::Double;
    ASSERT_TRUE(store.Begin(gomoku));
    // Coordinates run from 0 to 14, so 14 is the last one accepted.
    ASSERT_TRUE(store.AddMove(GameType::Gomoku, 1, {14, 0}, {}));
    EXPECT_TRUE(store.HasGame(GameType::Gomoku));
    // AddMove itself succeeds with 15; the check comes on reading, where one bad move makes the
    // whole game unavailable, the good first move included.
    ASSERT_TRUE(store.AddMove(GameType::Gomoku, 2, {15, 3}, {}));
    EXPECT_FALSE(store.HasGame(GameType::Gomoku));
}

TEST_F(SavedGameStoreTest, AFolderThatCannotBeWrittenKeepsTheGameInMemory) {
    fs::create_directories(folder_.Path() / "locked");
    // The folder can still be listed and entered, but no file can be created in it.
    fs::permissions(folder_.Path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    // Permission bits do not stop root, for whom the folder stays writable and the fallback to
    // memory would never happen.
    if (access((folder_.Path() / "locked").c_str(), W_OK) == 0) {
        GTEST_SKIP() << "running as a user who may write anywhere";
    }
    SavedGameStore store(folder_.Path() / "locked" / SavedGameStore::kFileName);
    EXPECT_TRUE(store.File().InMemory());
    ASSERT_TRUE(store.Begin(ChessAgainstLevel(1)));
    ASSERT_TRUE(store.AddMove(GameType::CnChess, 1, {0xb4, 0x94}, {}));
    EXPECT_TRUE(store.HasGame(GameType::CnChess));
    EXPECT_FALSE(fs::exists(folder_.Path() / "locked" / SavedGameStore::kFileName));
    // Gives the write permission back so that the folder can be removed after the test.
    fs::permissions(folder_.Path() / "locked", fs::perms::owner_all);
}

}  // namespace
}  // namespace qipan
