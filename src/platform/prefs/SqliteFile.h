// SqliteFile: an SQLite database file of the data folder with a schema
// version, for stores that keep more than key–value pairs. It opens the file
// in WAL mode with synchronous=NORMAL (a committed transaction survives the
// process being killed at any moment), checks it before use and hands out
// prepared statements; all SQL is fixed text, values only ever go in as
// bound parameters.
//
// At open, a file that is not a database, is damaged, holds tables the
// schema does not name, or carries a schema version newer than this program
// knows is moved aside with its journal files ("<file>.corrupt-yyyyMMdd-
// HHmmss" or "<file>.newer-yyyyMMdd-HHmmss"), a warning naming both files is
// logged, and a fresh file is made in its place (SetAside() tells what
// happened, so the caller can tell the player). When no file can be used, the
// database lives in memory for this run (InMemory()); a folder that cannot be
// written gives a database in memory too, leaving the file untouched.
//
// Not thread-safe: one thread (the main thread) uses it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/LocalDateTime.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qipan::platform {

class SqliteFile;

// A prepared statement. Bind numbers count from 1, columns from 0. Every
// use starts with Reset (Run and the first Next after a Reset do it).
class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool Valid() const { return statement_ != nullptr; }
    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, std::string_view value);
    // Runs a statement that returns no rows; false (logged) on failure.
    bool Run();
    // The next row; false at the end or on failure (Failed() tells).
    bool Next();
    bool Failed() const { return failed_; }
    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    // Ends a use: the statement may run again; the bindings are cleared.
    void Reset();

private:
    friend class SqliteFile;
    SqliteStatement(sqlite3* db, sqlite3_stmt* statement, bool quiet)
        : db_(db), statement_(statement), quiet_(quiet) {}

    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
    bool stepping_ = false;
    bool failed_ = false;
    // The checks at open expect failures of a damaged file: they log none.
    bool quiet_ = false;
};

class SqliteFile {
public:
    struct Schema {
        // The version this program writes (PRAGMA user_version), from 1.
        std::int32_t version = 1;
        // CREATE ... IF NOT EXISTS statements run at every open.
        std::vector<std::string> statements;
        // The tables and indexes those statements make; anything else in
        // the file means it is not ours.
        std::vector<std::string> names;
    };

    // What was done with the file found at open.
    enum class Aside { None, Damaged, Newer };

    SqliteFile(std::filesystem::path file, Schema schema, WallClock clock = SystemWallClock());
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    // A statement on this file; an invalid one (logged) when it does not
    // prepare. Keep it no longer than the file.
    SqliteStatement Prepare(std::string_view sql);

    // One transaction: BEGIN IMMEDIATE, then COMMIT; false (logged, the
    // transaction rolled back) when any step fails.
    bool Begin();
    bool Commit();
    void Rollback();

    bool Open() const { return db_ != nullptr; }
    bool InMemory() const { return inMemory_; }
    const std::filesystem::path& File() const { return file_; }
    Aside SetAside() const { return aside_; }
    const std::optional<std::filesystem::path>& SetAsidePath() const { return asidePath_; }

private:
    enum class Result { Ok, Damaged, Newer, Failed };

    Result OpenAt(const std::string& target, bool memory);
    SqliteStatement Prepare(std::string_view sql, bool quiet);
    Result Check();
    bool MoveAside(Result why);
    void Close();

    std::filesystem::path file_;
    Schema schema_;
    WallClock clock_;
    sqlite3* db_ = nullptr;
    bool inMemory_ = false;
    Aside aside_ = Aside::None;
    std::optional<std::filesystem::path> asidePath_;
    std::string failure_;
};

}  // namespace qipan::platform
