/*
 * Opens an SQLite store, decides whether what it found is usable, and hands out statements and
 * transactions on the connection. The constructor drives this: OpenAt opens the target, Check
 * inspects a file on disk, then the schema is written, and the Result leads to keeping the file,
 * moving it aside for one retry, or falling back to memory. The failing step leaves its reason in
 * failure_ for the log. A null statement or connection makes calls fail without reaching SQLite,
 * so callers test Valid, Open or the returned bool.
 */
#include "platform/prefs/SqliteFile.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/log/Logger.h"
#include "platform/prefs/StoreFiles.h"

namespace qipan::platform {

namespace {

// The low byte of an extended result code is its primary code: SQLITE_CORRUPT_VTAB is 267, and 267
// & 0xff gives 11, SQLITE_CORRUPT. The mask is needed because OpenAt turns extended codes on.
// Codes outside these two, such as a lock, say nothing about the content and must not get a file
// moved aside.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace

// --- SqliteStatement ---

SqliteStatement::~SqliteStatement() {
    if (statement_ != nullptr) {
        sqlite3_finalize(statement_);
    }
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_),
      statement_(other.statement_),
      stepping_(other.stepping_),
      failed_(other.failed_),
      quiet_(other.quiet_) {
    // Ownership moves with the pointer; left in place, both destructors would finalize the same
    // statement.
    other.statement_ = nullptr;
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    // Without this test a self-move would finalize the statement and then lose the pointer to it.
    if (this != &other) {
        if (statement_ != nullptr) {
            sqlite3_finalize(statement_);
        }
        db_ = other.db_;
        statement_ = other.statement_;
        stepping_ = other.stepping_;
        failed_ = other.failed_;
        quiet_ = other.quiet_;
        other.statement_ = nullptr;
    }
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    if (statement_ != nullptr) {
        sqlite3_bind_int64(statement_, index, value);
    }
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view value) {
    if (statement_ != nullptr) {
        // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the view may end before
        // the statement is stepped.
        sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT);
    }
    return *this;
}

// Steps once and resets whether or not that worked, so every run needs its values bound again. A
// row counts as success but is dropped by the reset.
bool SqliteStatement::Run() {
    if (statement_ == nullptr) {
        return false;
    }
    const int code = sqlite3_step(statement_);
    const bool ok = code == SQLITE_DONE || code == SQLITE_ROW;
    if (!ok) {
        Log::Error(std::string("SQLite: '") + sqlite3_sql(statement_) +
                   "' failed: " + sqlite3_errmsg(db_));
    }
    Reset();
    return ok;
}

// The first call of a pass clears failed_, and stepping_ then stays set until Reset, so Failed()
// speaks for the whole pass. An invalid statement reports failure too, which lets a caller loop on
// Next and test Failed() once afterwards.
bool SqliteStatement::Next() {
    if (statement_ == nullptr) {
        failed_ = true;
        return false;
    }
    if (!stepping_) {
        failed_ = false;
        stepping_ = true;
    }
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code != SQLITE_DONE) {
        failed_ = true;
        if (quiet_) {
            return false;
        }
        Log::Error(std::string("SQLite: '") + sqlite3_sql(statement_) +
                   "' failed: " + sqlite3_errmsg(db_));
    }
    return false;
}

std::int64_t SqliteStatement::Int(int column) const {
    return statement_ != nullptr ? sqlite3_column_int64(statement_, column) : 0;
}

std::string SqliteStatement::Text(int column) const {
    if (statement_ == nullptr) {
        return {};
    }
    // The text is fetched before its byte count, so the count is that of the UTF-8 form. Using the
    // count keeps embedded zero bytes; an SQL NULL comes back as a null pointer and becomes an
    // empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text != nullptr
               ? std::string(text,
                             static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
               : std::string();
}

void SqliteStatement::Reset() {
    if (statement_ != nullptr) {
        sqlite3_reset(statement_);
        // sqlite3_reset keeps bound values, so they are cleared separately; a parameter not bound
        // again reads as NULL.
        sqlite3_clear_bindings(statement_);
    }
    stepping_ = false;
}

// --- SqliteFile ---

SqliteFile::SqliteFile(std::filesystem::path file, Schema schema, WallClock clock)
    : file_(std::move(file)),
      schema_(std::move(schema)),
      clock_(clock ? std::move(clock) : SystemWallClock()) {
    if (file_ == ":memory:" || !StoreFiles::Writable(file_)) {
        if (file_ != ":memory:") {
            Log::Warning("Store '" + file_.string() +
                         "' cannot be written: it is kept in memory for this run");
        }
        inMemory_ = OpenAt(":memory:", true) == Result::Ok;
        return;
    }
    Result result = OpenAt(file_.string(), false);
    // Only damage or a newer schema moves the file. A plain Failed, such as a lock that outlasts
    // the timeout, leaves it in place and goes to memory. If the move fails, result keeps its old
    // value and the memory branch below runs as well.
    if ((result == Result::Damaged || result == Result::Newer) && MoveAside(result)) {
        result = OpenAt(file_.string(), false);
    }
    if (result != Result::Ok) {
        Log::Error("Store '" + file_.string() + "' cannot be used (" + failure_ +
                   "); it is kept in memory for this run");
        // Opening in memory can fail too; then db_ stays null and inMemory_ false, and Open()
        // tells the caller.
        inMemory_ = OpenAt(":memory:", true) == Result::Ok;
    }
}

SqliteFile::~SqliteFile() {
    Close();
}

void SqliteFile::Close() {
    if (db_ != nullptr) {
        // sqlite3_close_v2 puts off the real close until the last statement on the connection is
        // finalized.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

SqliteFile::Result SqliteFile::OpenAt(const std::string& target, bool memory) {
    Close();
    // NOMUTEX leaves out SQLite's lock on the connection, so calls from two threads must not
    // overlap.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int code = sqlite3_open_v2(target.c_str(), &db_, flags, nullptr);
    if (code != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed; it is null only when memory ran out.
        failure_ = std::string("open: ") + (db_ != nullptr ? sqlite3_errmsg(db_) : "no memory");
        Close();
        return Result::Failed;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    Result result = memory ? Result::Ok : Check();
    if (result == Result::Ok && !memory) {
        for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
            code = sqlite3_exec(db_, pragma, nullptr, nullptr, nullptr);
            if (code != SQLITE_OK) {
                failure_ = std::string(pragma) + ": " + sqlite3_errmsg(db_);
                result = IsDamage(code) ? Result::Damaged : Result::Failed;
                break;
            }
        }
    }
    if (result == Result::Ok) {
        // The schema and its version are written in one transaction, so a
        // file killed while it is made is either empty or complete.
        std::string sql = "BEGIN IMMEDIATE;";
        for (const std::string& statement : schema_.statements) {
            sql += statement + ";";
        }
        sql += "PRAGMA user_version=" + std::to_string(schema_.version) + ";COMMIT;";
        code = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            failure_ = std::string("schema: ") + sqlite3_errmsg(db_);
            // sqlite3_exec stops at the first error and never reaches COMMIT, so the transaction
            // has to be ended here. The message is saved first, as this call can replace it.
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            result = IsDamage(code) ? Result::Damaged : Result::Failed;
        }
    }
    if (result != Result::Ok) {
        Close();
    }
    return result;
}

// Reads only: a file that is set aside afterwards is as it was found.
SqliteFile::Result SqliteFile::Check() {
    // Fetches the first row of a one-value query and returns SQLITE_ROW, SQLITE_DONE when there is
    // none, or the error code. The code is read while the statement still lives, before finalizing
    // can change it.
    auto single = [this](const char* sql, std::string& text, std::int64_t& number) {
        SqliteStatement statement = Prepare(sql, true);
        if (!statement.Valid()) {
            return sqlite3_errcode(db_);
        }
        if (!statement.Next()) {
            return statement.Failed() ? sqlite3_errcode(db_) : SQLITE_DONE;
        }
        text = statement.Text(0);
        number = statement.Int(0);
        return SQLITE_ROW;
    };
    std::string text;
    std::int64_t number = 0;
    int code = single("PRAGMA quick_check", text, number);
    if (code != SQLITE_ROW || text != "ok") {
        failure_ = code != SQLITE_ROW
                       ? std::string("not a readable database: ") + sqlite3_errstr(code)
                       : "integrity check: " + text;
        // A row other than "ok" describes a fault in the content, so it counts as damage even
        // though the query itself worked.
        return code == SQLITE_ROW || IsDamage(code) ? Result::Damaged : Result::Failed;
    }
    code = single("PRAGMA user_version", text, number);
    if (code != SQLITE_ROW) {
        failure_ = std::string("version: ") + sqlite3_errstr(code);
        return IsDamage(code) ? Result::Damaged : Result::Failed;
    }
    // The version is tested before the names: a newer file may hold tables unknown here and would
    // otherwise be called damaged. A new file reads 0 and passes; with schema version 2, a file at
    // 3 is Newer.
    if (number > schema_.version) {
        failure_ = "written by a newer version (schema " + std::to_string(number) +
                   ", this program knows " + std::to_string(schema_.version) + ")";
        return Result::Newer;
    }
    SqliteStatement names =
        Prepare("SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'");
    while (names.Next()) {
        const std::string name = names.Text(0);
        // sqlite_master lists tables, indexes, views and triggers alike. An object added to
        // schema_.statements but not to schema_.names is created at one open and gets the file set
        // aside at the next.
        if (std::find(schema_.names.begin(), schema_.names.end(), name) == schema_.names.end()) {
            failure_ = "not this store: it holds '" + name + "'";
            return Result::Damaged;
        }
    }
    if (names.Failed()) {
        failure_ = std::string("schema probe: ") + sqlite3_errmsg(db_);
        return Result::Damaged;
    }
    return Result::Ok;
}

bool SqliteFile::MoveAside(Result why) {
    Close();
    std::optional<std::filesystem::path> aside =
        StoreFiles::MoveAside(file_, why == Result::Newer ? "newer" : "corrupt", clock_);
    if (!aside) {
        return false;
    }
    // Set only after the move worked, so SetAside() stays None when the file is still in its
    // place.
    aside_ = why == Result::Newer ? Aside::Newer : Aside::Damaged;
    Log::Warning("Store '" + file_.string() + "' " +
                 (why == Result::Newer ? "is from a newer version" : "is damaged") + " (" +
                 failure_ + "); moved it to '" + aside->string() + "' and started a fresh one");
    asidePath_ = std::move(aside);
    return true;
}

SqliteStatement SqliteFile::Prepare(std::string_view sql) {
    return Prepare(sql, false);
}

SqliteStatement SqliteFile::Prepare(std::string_view sql, bool quiet) {
    if (db_ == nullptr) {
        return {};
    }
    sqlite3_stmt* statement = nullptr;
    // The length is passed, so the view needs no terminating zero. PERSISTENT hints that the
    // statement will be kept and reused.
    const int code = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK) {
        if (!quiet) {
            Log::Error("SQLite: cannot prepare '" + std::string(sql) + "': " + sqlite3_errmsg(db_));
        }
        sqlite3_finalize(statement);
        return {};
    }
    return SqliteStatement(db_, statement, quiet);
}

bool SqliteFile::Begin() {
    if (db_ == nullptr) {
        return false;
    }
    // IMMEDIATE takes the write lock now, so a competing writer is met here, after the busy
    // timeout, and not halfway through the changes. SQLite does not nest transactions: a second
    // Begin fails and the first stays open.
    const int code = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        Log::Error("Store '" + file_.string() +
                   "': cannot begin a transaction: " + sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

bool SqliteFile::Commit() {
    if (db_ == nullptr) {
        return false;
    }
    const int code = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        Log::Error("Store '" + file_.string() + "': cannot commit: " + sqlite3_errmsg(db_));
        // A failed COMMIT can leave the transaction open, which would make the next Begin fail.
        Rollback();
        return false;
    }
    return true;
}

void SqliteFile::Rollback() {
    // Autocommit is off only inside a transaction. SQLite ends one itself after some errors, and a
    // ROLLBACK would then fail, so the call is skipped.
    if (db_ != nullptr && sqlite3_get_autocommit(db_) == 0) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

}  // namespace qipan::platform
