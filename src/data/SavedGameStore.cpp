/*
 * Keeps one unfinished game per game kind in three SQLite tables and rebuilds it on request. The
 * writing methods share one pattern: cheap argument checks, a transaction, a chain of prepared
 * statements that stops at the first failure, then commit or rollback. Begin has to come before
 * AddMove and KeepMoves, because these two only update the game row that Begin inserts. Load reads
 * the header, the start position and the moves in turn, collects the first thing out of range as a
 * fault text, and clears the stored game when there is one. A read that fails is treated
 * differently: it yields no game but leaves the rows alone.
 */
#include "data/SavedGameStore.h"

#include <string>

#include "platform/log/Logger.h"
#include "platform/system/DataFolder.h"

namespace qipan {

namespace {

// Both game kinds share the tables, told apart by the kind column. The primary key (kind, ply)
// allows one row per move number, and without a rowid the moves are stored in that key's order,
// which suits the range delete and the ordered read.
platform::SqliteFile::Schema SavedGameSchema() {
    platform::SqliteFile::Schema schema;
    schema.version = SavedGameStore::kSchemaVersion;
    schema.statements = {
        "CREATE TABLE IF NOT EXISTS game (kind INTEGER PRIMARY KEY NOT NULL, mode INTEGER NOT "
        "NULL, level INTEGER NOT NULL, player_black INTEGER NOT NULL, forbidden INTEGER NOT NULL, "
        "clock_total INTEGER NOT NULL, clock_left INTEGER NOT NULL, clock_right INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS moves (kind INTEGER NOT NULL, ply INTEGER NOT NULL, a INTEGER "
        "NOT NULL, b INTEGER NOT NULL, PRIMARY KEY (kind, ply)) WITHOUT ROWID",
        // A game's set-up start position; none for a game from the opening.
        "CREATE TABLE IF NOT EXISTS game_start (kind INTEGER PRIMARY KEY NOT NULL, fen TEXT NOT "
        "NULL)",
    };
    schema.names = {"game", "moves", "game_start"};
    return schema;
}

// Gomoku coordinates run from 0 to 14 on both axes. Any type other than Gomoku is checked by the
// Chinese chess rule.
bool MoveInRange(GameType type, SavedMove move) {
    if (type == GameType::Gomoku) {
        return move.a >= 0 && move.a < 15 && move.b >= 0 && move.b < 15;
    }
    // Engine squares of the 9 x 10 board inside its 16 x 16 array.
    auto square = [](std::int32_t sq) {
        // A square is row * 16 + column, with columns 3 to 11 and rows 3 to 12 on the board. So 51
        // (row 3, column 3) and 203 (row 12, column 11) are opposite corners, while 60 (row 3,
        // column 12) is off the board.
        return sq >= 0 && sq < 256 && (sq & 15) >= 3 && (sq & 15) <= 11 && (sq >> 4) >= 3 &&
               (sq >> 4) <= 12;
    };
    return square(move.a) && square(move.b) && move.a != move.b;
}

// The letters a FEN is made of; the game checks the position itself.
bool StartInRange(const std::string& fen) {
    // An empty text passes, which is how a game from the opening position is represented.
    return fen.size() <= SavedGameStore::kMaxStartLength &&
           fen.find_first_not_of("0123456789/ -KABNRCPkabnrcpwb") == std::string::npos;
}

// The upper limit, 3650 days of 86,400 seconds, also fits in 32 bits, so Load can narrow accepted
// clocks without changing them.
bool ClockInRange(std::int64_t seconds) {
    // Ten years of play is more than any game.
    return seconds >= 0 && seconds <= 315'360'000;
}

std::string Name(GameType type) {
    return type == GameType::Gomoku ? "Gomoku" : type == GameType::CnChess ? "CnChess" : "Null";
}

}  // namespace

// Statements prepared once by the constructor and reused for each call. Keeping the struct here
// leaves the header free of the statement list.
struct SavedGameStore::Statements {
    platform::SqliteStatement replaceGame;
    platform::SqliteStatement deleteGame;
    platform::SqliteStatement deleteMovesFrom;
    platform::SqliteStatement insertMove;
    platform::SqliteStatement setClocks;
    platform::SqliteStatement readGame;
    platform::SqliteStatement readMoves;
    platform::SqliteStatement replaceStart;
    platform::SqliteStatement deleteStart;
    platform::SqliteStatement readStart;
};

// file_ is declared before statements_, so it is open by the time the body prepares statements on
// it, and it is destroyed after them.
SavedGameStore::SavedGameStore(std::filesystem::path file, platform::WallClock clock)
    : file_(std::make_unique<platform::SqliteFile>(std::move(file), SavedGameSchema(),
                                                   std::move(clock))),
      statements_(std::make_unique<Statements>()) {
    Statements& s = *statements_;
    // The clocks of a new game start at zero. Since kind is the primary key, inserting replaces
    // the row of the previous game of that kind.
    s.replaceGame = file_->Prepare(
        "INSERT OR REPLACE INTO game (kind, mode, level, player_black, forbidden, clock_total, "
        "clock_left, clock_right) VALUES (?1, ?2, ?3, ?4, ?5, 0, 0, 0)");
    s.deleteGame = file_->Prepare("DELETE FROM game WHERE kind = ?1");
    s.deleteMovesFrom = file_->Prepare("DELETE FROM moves WHERE kind = ?1 AND ply >= ?2");
    // A plain INSERT: a second row with the same kind and ply breaks the primary key and fails, so
    // AddMove deletes from that ply first.
    s.insertMove = file_->Prepare("INSERT INTO moves (kind, ply, a, b) VALUES (?1, ?2, ?3, ?4)");
    s.setClocks = file_->Prepare(
        "UPDATE game SET clock_total = ?2, clock_left = ?3, clock_right = ?4 WHERE kind = ?1");
    s.readGame = file_->Prepare(
        "SELECT mode, level, player_black, forbidden, clock_total, clock_left, clock_right FROM "
        "game WHERE kind = ?1");
    s.readMoves = file_->Prepare("SELECT ply, a, b FROM moves WHERE kind = ?1 ORDER BY ply");
    s.replaceStart =
        file_->Prepare("INSERT OR REPLACE INTO game_start (kind, fen) VALUES (?1, ?2)");
    s.deleteStart = file_->Prepare("DELETE FROM game_start WHERE kind = ?1");
    s.readStart = file_->Prepare("SELECT fen FROM game_start WHERE kind = ?1");
}

// Defined here because Statements is incomplete in the header, and unique_ptr needs the complete
// type to delete it.
SavedGameStore::~SavedGameStore() = default;

std::unique_ptr<SavedGameStore> SavedGameStore::OpenDefault() {
    const auto folder = platform::DataFolder::Ensure();
    // With the in-memory database the store works as usual during the run, but nothing survives
    // the end of the process.
    return std::make_unique<SavedGameStore>(folder ? *folder / kFileName
                                                   : std::filesystem::path(":memory:"));
}

bool SavedGameStore::Begin(const SavedGameHeader& header) {
    const auto kind = static_cast<std::int64_t>(header.type);
    Statements& s = *statements_;
    // The length is tested before the transaction opens, so this early return has nothing to roll
    // back.
    if (header.start.size() > kMaxStartLength || !file_->Begin()) {
        return false;
    }
    // Plies start at 1, so deleting from ply 1 removes all moves of the old game. An empty start
    // must delete the stored row; otherwise a set-up position from the previous game would be
    // attached to the new one.
    const bool ok =
        s.deleteMovesFrom.Bind(1, kind).Bind(2, 1).Run() &&
        s.replaceGame.Bind(1, kind)
            .Bind(2, static_cast<std::int64_t>(header.mode))
            .Bind(3, static_cast<std::int64_t>(header.level))
            .Bind(4, header.playerBlack ? 1 : 0)
            .Bind(5, header.forbidden ? 1 : 0)
            .Run() &&
        (header.start.empty() ? s.deleteStart.Bind(1, kind).Run()
                              : s.replaceStart.Bind(1, kind).Bind(2, header.start).Run());
    if (!ok) {
        file_->Rollback();
        return false;
    }
    return file_->Commit();
}

bool SavedGameStore::AddMove(GameType type, std::int32_t ply, SavedMove move, GameClocks clocks) {
    const auto kind = static_cast<std::int64_t>(type);
    Statements& s = *statements_;
    if (ply < 1 || ply > kMaxMoves || !file_->Begin()) {
        return false;
    }
    // With ten moves stored, adding ply 8 deletes 8, 9 and 10 and then inserts the new 8. The
    // caller has to number moves without gaps, since Load drops a game whose plies are not 1, 2, 3
    // and so on.
    const bool ok = s.deleteMovesFrom.Bind(1, kind).Bind(2, ply).Run() &&
                    s.insertMove.Bind(1, kind).Bind(2, ply).Bind(3, move.a).Bind(4, move.b).Run() &&
                    s.setClocks.Bind(1, kind)
                        .Bind(2, clocks.total)
                        .Bind(3, clocks.left)
                        .Bind(4, clocks.right)
                        .Run();
    if (!ok) {
        file_->Rollback();
        return false;
    }
    return file_->Commit();
}

bool SavedGameStore::KeepMoves(GameType type, std::int32_t plies, GameClocks clocks) {
    const auto kind = static_cast<std::int64_t>(type);
    Statements& s = *statements_;
    if (plies < 0 || !file_->Begin()) {
        return false;
    }
    // The delete starts at the first ply not kept: keeping 6 removes 7 and up. Keeping 0 removes
    // all the moves but leaves the game row, so play can go on with AddMove at ply 1.
    const bool ok =
        s.deleteMovesFrom.Bind(1, kind).Bind(2, plies + 1).Run() && s.setClocks.Bind(1, kind)
                                                                        .Bind(2, clocks.total)
                                                                        .Bind(3, clocks.left)
                                                                        .Bind(4, clocks.right)
                                                                        .Run();
    if (!ok) {
        file_->Rollback();
        return false;
    }
    return file_->Commit();
}

// Removes moves, header and start position together, so no part of an old game can be picked up by
// a later one.
bool SavedGameStore::Clear(GameType type) {
    const auto kind = static_cast<std::int64_t>(type);
    Statements& s = *statements_;
    if (!file_->Begin()) {
        return false;
    }
    if (!s.deleteMovesFrom.Bind(1, kind).Bind(2, 1).Run() || !s.deleteGame.Bind(1, kind).Run() ||
        !s.deleteStart.Bind(1, kind).Run()) {
        file_->Rollback();
        return false;
    }
    return file_->Commit();
}

std::optional<SavedGame> SavedGameStore::Load(GameType type) {
    if (type != GameType::Gomoku && type != GameType::CnChess) {
        return std::nullopt;
    }
    const auto kind = static_cast<std::int64_t>(type);
    Statements& s = *statements_;
    SavedGame game;
    game.header.type = type;
    std::string fault;
    {
        platform::SqliteStatement& row = s.readGame;
        row.Bind(1, kind);
        // Without a header row there is no game, and any rows in the other tables are not looked
        // at.
        if (!row.Next()) {
            row.Reset();
            return std::nullopt;
        }
        // The columns are copied out before Reset ends the row. They stay 64 bits wide until
        // checked, so an oversized value is not cut down to a valid one.
        const std::int64_t mode = row.Int(0);
        const std::int64_t level = row.Int(1);
        const std::int64_t black = row.Int(2);
        const std::int64_t forbidden = row.Int(3);
        const std::int64_t clocks[3] = {row.Int(4), row.Int(5), row.Int(6)};
        row.Reset();
        // A computer game needs a strength of 1 to 8; 0 is accepted only for a two-player game.
        if (mode != static_cast<std::int64_t>(GameModel::AI) &&
            mode != static_cast<std::int64_t>(GameModel::Double)) {
            fault = "mode " + std::to_string(mode);
        } else if (level < 0 || level > kMaxLevel ||
                   (mode == static_cast<std::int64_t>(GameModel::AI) && level == 0)) {
            fault = "strength " + std::to_string(level);
        } else if ((black != 0 && black != 1) || (forbidden != 0 && forbidden != 1)) {
            fault = "colour or rule switch";
        } else if (!ClockInRange(clocks[0]) || !ClockInRange(clocks[1]) ||
                   !ClockInRange(clocks[2])) {
            fault = "clocks";
        }
        // These casts also run when a fault was found, which does no harm because a game with a
        // fault is never returned.
        game.header.mode = static_cast<GameModel>(mode);
        game.header.level = static_cast<std::uint32_t>(level);
        game.header.playerBlack = black == 1;
        game.header.forbidden = forbidden == 1;
        game.clocks = {static_cast<std::int32_t>(clocks[0]), static_cast<std::int32_t>(clocks[1]),
                       static_cast<std::int32_t>(clocks[2])};
    }
    if (fault.empty()) {
        platform::SqliteStatement& row = s.readStart;
        row.Bind(1, kind);
        if (row.Next()) {
            game.header.start = row.Text(0);
        }
        // Next returning false can mean no row or a failed read, so Failed is asked before Reset.
        // A failed read says nothing about the content, hence the return without clearing.
        const bool startFailed = row.Failed();
        row.Reset();
        if (startFailed) {
            return std::nullopt;
        }
        // Only Chinese chess can start from a set-up position, so a start text on a Gomoku game
        // counts as a fault.
        if (!StartInRange(game.header.start) ||
            (type != GameType::CnChess && !game.header.start.empty())) {
            fault = "start position";
        }
    }
    platform::SqliteStatement& rows = s.readMoves;
    rows.Bind(1, kind);
    while (fault.empty() && rows.Next()) {
        const std::int64_t ply = rows.Int(0);
        const std::int64_t a = rows.Int(1);
        const std::int64_t b = rows.Int(2);
        // The rows come sorted by ply, so each must be one more than the moves read so far: after
        // two moves the next has to be 3. A gap or a start above 1 is caught here.
        if (ply != static_cast<std::int64_t>(game.moves.size()) + 1 || ply > kMaxMoves) {
            fault = "move " + std::to_string(ply) + " out of order";
            break;
        }
        const SavedMove move{static_cast<std::int32_t>(a), static_cast<std::int32_t>(b)};
        // Comparing with the narrowed copy catches values beyond 32 bits: 4294967301 would narrow
        // to 5 and pass as a coordinate.
        if (a != move.a || b != move.b || !MoveInRange(type, move)) {
            fault = "move " + std::to_string(ply) + " off the board";
            break;
        }
        game.moves.push_back(move);
    }
    const bool failed = rows.Failed();
    // A break above can leave the SELECT part way through, so it is reset before Clear writes to
    // the same table.
    rows.Reset();
    if (failed) {
        return std::nullopt;
    }
    if (!fault.empty()) {
        platform::Log::Warning("Saved " + Name(type) + " game in '" + file_->File().string() +
                               "' is not a game (" + fault + "); it is dropped");
        Clear(type);
        return std::nullopt;
    }
    // A game begun but without moves is reported as none, yet its header stays stored for the
    // first AddMove.
    if (game.moves.empty()) {
        return std::nullopt;
    }
    return game;
}

}  // namespace qipan
