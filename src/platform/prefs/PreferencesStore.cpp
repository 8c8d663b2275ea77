/*
 * Keeps typed values in one SQLite table and reaches them through a set of prepared statements.
 * The constructor chooses between the file itself, a memory copy of an unwritable file and an
 * empty memory database, retrying once after a damaged file was moved away. Open ends with a
 * connection and all statements ready, or with neither, so later calls test statements_ alone to
 * see whether the store is usable. Getters run through ReadValue and setters through Write; these,
 * HasKey and the deletes hold mutex_ while they use a shared statement, since the connections are
 * opened without SQLite's own locking.
 */
#include "platform/prefs/PreferencesStore.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>

#include "platform/log/Logger.h"
#include "platform/prefs/StoreFiles.h"
#include "platform/system/DataFolder.h"

namespace qipan::platform {

namespace {

// How an open attempt ended.
enum class OpenResult { Ok, Damaged, Failed };

// Finalizing a null statement does nothing, so a guard may also wrap the null left by a failed
// prepare.
struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Resets a statement and its bindings when the call that used it ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    // Text bound with SQLITE_STATIC points into the caller's memory, so the bindings are dropped
    // before that memory can go away. The reset also ends the read that a stepped SELECT keeps
    // open. Declared after the lock_guard, a StatementUse is destroyed before the mutex is
    // released.
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_;
};

bool IsDamage(int code) {
    // Extended codes carry their detail above the low byte, which holds the primary code:
    // SQLITE_CORRUPT_INDEX, 779 (0x30B), masks to 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The value column has no declared type, so each value keeps the storage
// class it was written with (integer, real or text).
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

}  // namespace

struct PreferencesStore::Statements {
    Statement get;
    Statement set;
    Statement has;
    Statement remove;
    Statement removeAll;
};

PreferencesStore::PreferencesStore(std::filesystem::path file, WallClock clock)
    : file_(std::move(file)), clock_(clock ? std::move(clock) : SystemWallClock()) {
    // Open, OpenReadOnlyCopy and Close take no lock themselves and rely on the caller's. The mutex
    // is not recursive, so locking inside them would deadlock.
    std::lock_guard lock(mutex_);
    if (file_ == ":memory:") {
        inMemory_ = Open(":memory:");
        return;
    }
    if (!Writable(file_)) {
        // The values stored so far are shown; what changes lives in memory
        // for this run only.
        readOnly_ = true;
        Log::Warning("Preferences store '" + file_.string() +
                     "' is read-only: its values are read, but nothing is saved this run");
        // False means that the memory database did not open, not that the file was unreadable; one
        // more try follows.
        if (!OpenReadOnlyCopy()) {
            inMemory_ = Open(":memory:");
        }
        return;
    }
    bool ok = Open(file_.string());
    // Trying again makes sense only once the first attempt has moved the file away. After any
    // other failure the file stays in place and the store falls back to memory.
    if (!ok && setAside_) {
        ok = Open(file_.string());  // a fresh file where the damaged one was
    }
    if (!ok) {
        Log::Error("Preferences store '" + file_.string() +
                   "' cannot be used; preferences are kept in memory for this run");
        inMemory_ = Open(":memory:");
    }
}

PreferencesStore::~PreferencesStore() {
    std::lock_guard lock(mutex_);
    Close();
}

bool PreferencesStore::Writable(const std::filesystem::path& file) {
    return StoreFiles::Writable(file);
}

namespace {

// The immutable URI of a file: SQLite reads it without locks or journal
// files, as nothing may be created beside it.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file).string()) {
        // In a URI '?' would start the parameters, '#' a fragment and '%' an escape, so these
        // three become '%' and two hex digits: a folder named 50%#1 is written as 50%25%231.
        if (c == '%' || c == '?' || c == '#') {
            static const char* hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            uri += hex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

// Opens an empty memory database, then copies the file into it row by row. The result tells only
// whether the memory store is usable: an absent or unreadable file still gives true.
bool PreferencesStore::OpenReadOnlyCopy() {
    if (!Open(":memory:")) {
        return false;
    }
    inMemory_ = true;
    std::error_code error;
    // With an error_code, a path that cannot be examined counts as absent instead of throwing.
    if (!std::filesystem::exists(file_, error)) {
        return true;
    }
    sqlite3* source = nullptr;
    int code =
        sqlite3_open_v2(ImmutableUri(file_).c_str(), &source,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_stmt* rows = nullptr;
    if (code == SQLITE_OK) {
        code = sqlite3_prepare_v2(source, "SELECT key, value FROM prefs", -1, &rows, nullptr);
    }
    Statement guard(rows);
    // SQLITE_OK means "go on" here: two rows take code through OK, ROW, OK, ROW, OK and then DONE,
    // the one value that counts as a complete copy. A failed prepare skips the loop and is
    // reported below.
    while (code == SQLITE_OK && (code = sqlite3_step(rows)) == SQLITE_ROW) {
        StatementUse use(statements_->set.get());
        // Binding the column value as it stands keeps its storage class, which ReadValue compares
        // later; copied as text, numbers would no longer be found by GetInt and GetFloat.
        sqlite3_bind_value(use.get(), 1, sqlite3_column_value(rows, 0));
        sqlite3_bind_value(use.get(), 2, sqlite3_column_value(rows, 1));
        if (sqlite3_step(use.get()) != SQLITE_DONE) {
            code = SQLITE_ERROR;
            break;
        }
        code = SQLITE_OK;
    }
    // A file that cannot be read leaves the memory store empty: the game
    // runs as for a new player and saves nothing.
    if (code != SQLITE_DONE) {
        Log::Error("Preferences store '" + file_.string() + "' cannot be read: " +
                   (source != nullptr ? sqlite3_errmsg(source) : sqlite3_errstr(code)));
    }
    // Finalized before its connection, as close_v2 would otherwise put off the real closing until
    // the statement is gone.
    guard.reset();
    sqlite3_close_v2(source);
    return true;
}

std::unique_ptr<PreferencesStore> PreferencesStore::OpenDefault() {
    const auto folder = DataFolder::Ensure();
    if (!folder) {
        // Ensure logged why; the store still works, from memory.
        return std::make_unique<PreferencesStore>(std::filesystem::path(":memory:"));
    }
    return std::make_unique<PreferencesStore>(*folder / kFileName);
}

void PreferencesStore::Close() {
    // The statements belong to db_ and go first. Clearing them also marks the store as closed for
    // the public calls, and a second Close finds nothing to do.
    statements_.reset();
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

// Opens `target` and readies the schema and statements. A file that turns out
// damaged (or holds something else) is set aside; on any failure the
// connection is closed and false returned.
bool PreferencesStore::Open(const std::string& target) {
    const bool memory = target == ":memory:";
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    // A failed open usually still yields a handle, which carries the error text and has to be
    // closed; db_ is null only when no memory could be had for it. The lambda below allows for
    // both.
    int code = sqlite3_open_v2(target.c_str(), &db_, flags, nullptr);
    std::string failure;
    OpenResult result = OpenResult::Ok;
    auto fail = [&](int rc, const std::string& what) {
        failure = what + ": " + (db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        result = IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    };
    if (code != SQLITE_OK) {
        fail(code, "open");
    }
    if (result == OpenResult::Ok) {
        sqlite3_extended_result_codes(db_, 1);
        // Waits up to 2000 ms for another connection's lock before giving SQLITE_BUSY, which
        // IsDamage does not count as damage.
        sqlite3_busy_timeout(db_, 2000);
    }
    if (result == OpenResult::Ok && !memory) {
        sqlite3_stmt* check = nullptr;
        // Opening can succeed on a file that is no database, because SQLite reads it only when
        // first needed. This check forces the read; a sound file answers with the single row "ok",
        // otherwise the first row describes a problem.
        code = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
        Statement guard(check);
        if (code != SQLITE_OK || (code = sqlite3_step(check)) != SQLITE_ROW) {
            fail(code, "quick_check");
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            if (text == nullptr || std::string_view(text) != "ok") {
                // The outcome is set by hand because code is SQLITE_ROW here, which the lambda
                // would class as Failed.
                failure = std::string("integrity check: ") + (text != nullptr ? text : "no answer");
                result = OpenResult::Damaged;
            }
        }
    }
    if (result == OpenResult::Ok && !memory) {
        // A database that holds anything besides the prefs table belongs to
        // something else: it is set aside untouched, before any change.
        sqlite3_stmt* others = nullptr;
        // sqlite_master lists indexes, views and triggers too, so an index added to prefs would
        // make the store treat its own file as foreign. The present schema passes because a
        // WITHOUT ROWID table is itself the primary key's index; without that clause SQLite would
        // add an entry named sqlite_autoindex_prefs_1, and it would be counted.
        code = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master WHERE name <> 'prefs'",
                                  -1, &others, nullptr);
        Statement guard(others);
        if (code != SQLITE_OK || (code = sqlite3_step(others)) != SQLITE_ROW) {
            fail(code, "schema probe");
        } else if (sqlite3_column_int(others, 0) != 0) {
            failure = "not a preferences store: it holds other tables";
            result = OpenResult::Damaged;
        }
    }
    if (result == OpenResult::Ok && !memory) {
        // An existing prefs table must have our columns; this only reads, so a
        // foreign database is set aside untouched.
        sqlite3_stmt* probe = nullptr;
        // A new file gives 0 and goes on to the CREATE TABLE below; only an existing table has its
        // columns checked.
        code = sqlite3_prepare_v2(
            db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1,
            &probe, nullptr);
        Statement guard(probe);
        if (code != SQLITE_OK || (code = sqlite3_step(probe)) != SQLITE_ROW) {
            fail(code, "schema probe");
        } else if (sqlite3_column_int(probe, 0) == 1) {
            sqlite3_stmt* columns = nullptr;
            // Preparing alone resolves both column names, so this statement is never stepped.
            code = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs LIMIT 0", -1, &columns,
                                      nullptr);
            Statement columnsGuard(columns);
            if (code != SQLITE_OK) {
                fail(code, "schema");
                // A missing column comes back as the general SQLITE_ERROR, which the lambda
                // classes as Failed; only Damaged gets the file set aside.
                result = OpenResult::Damaged;
            }
        }
    }
    if (result == OpenResult::Ok) {
        // WAL with synchronous=NORMAL: a commit is in the log file when the
        // call returns, so it survives the process being killed; only a power
        // loss can take back the last commits.
        for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
            // A memory database keeps its own journal mode and reports no error, so it can share
            // this step.
            code = sqlite3_exec(db_, pragma, nullptr, nullptr, nullptr);
            if (code != SQLITE_OK) {
                fail(code, pragma);
                break;
            }
        }
    }
    if (result == OpenResult::Ok) {
        code = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            fail(code, "schema");
        }
    }
    if (result == OpenResult::Ok) {
        statements_ = std::make_unique<Statements>();
        // Comes after the schema, since a statement on a missing table does not compile. The set
        // statement overwrites the value of an existing key, so a key has one row and takes the
        // type last written.
        const std::pair<Statement*, const char*> sql[] = {
            {&statements_->get, "SELECT value FROM prefs WHERE key = ?1"},
            {&statements_->set,
             "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
             "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
            {&statements_->has, "SELECT 1 FROM prefs WHERE key = ?1"},
            {&statements_->remove, "DELETE FROM prefs WHERE key = ?1"},
            {&statements_->removeAll, "DELETE FROM prefs"},
        };
        for (const auto& [slot, text] : sql) {
            sqlite3_stmt* statement = nullptr;
            code =
                sqlite3_prepare_v3(db_, text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
            slot->reset(statement);
            if (code != SQLITE_OK) {
                // A database whose prefs table has another shape is not ours.
                fail(code, "prepare");
                result = OpenResult::Damaged;
                break;
            }
        }
    }
    if (result == OpenResult::Ok) {
        return true;
    }
    // The connection goes before the rename, so that no handle stays open on the moved file. The
    // message in failure is a copy and outlives it.
    Close();
    // One move per store: if the fresh file fails as well, the constructor turns to memory. When
    // the move itself fails, setAside_ stays empty and no second attempt is made.
    if (result == OpenResult::Damaged && !memory && !setAside_) {
        if (SetAside()) {
            Log::Warning("Preferences store '" + file_.string() + "' is damaged (" + failure +
                         "); moved it to '" + setAside_->string() + "' and started a fresh store");
        }
    } else if (result == OpenResult::Failed) {
        Log::Error("Preferences store '" + target + "' cannot be opened: " + failure);
    }
    return false;
}

bool PreferencesStore::SetAside() {
    setAside_ = StoreFiles::MoveAside(file_, "corrupt", clock_);
    return setAside_.has_value();
}

// Passes the row to read only if the stored type is exactly wantedType. A closed store, a missing
// key, another type and a failed step all give nullopt, which the getters turn into the default:
// after SetInt with 5, GetFloat finds an INTEGER where it wants SQLITE_FLOAT and returns its
// default, not 5.0.
template <typename Read>
auto PreferencesStore::ReadValue(std::string_view key, int wantedType, Read read)
    -> std::optional<decltype(read(nullptr))> {
    std::lock_guard lock(mutex_);
    if (!statements_) {
        return std::nullopt;
    }
    StatementUse use(statements_->get.get());
    // The length is passed because a string_view need not end in a zero.
    sqlite3_bind_text(use.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int code = sqlite3_step(use.get());
    if (code == SQLITE_ROW) {
        if (sqlite3_column_type(use.get(), 0) != wantedType) {
            return std::nullopt;
        }
        // Runs under the lock with the statement on its row, so read has to return a copy, not a
        // pointer into SQLite's memory.
        return read(use.get());
    }
    if (code != SQLITE_DONE) {
        Log::Error("Preferences: reading '" + std::string(key) +
                   "' failed: " + sqlite3_errmsg(db_));
    }
    return std::nullopt;
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) {
    const auto value =
        ReadValue(key, SQLITE_INTEGER, [](sqlite3_stmt* s) { return sqlite3_column_int64(s, 0); });
    // SQLite integers have 64 bits: a stored 2147483648, one above the largest 32-bit int, gives
    // the default instead of wrapping to a negative number.
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(*value);
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) {
    const auto value =
        ReadValue(key, SQLITE_FLOAT, [](sqlite3_stmt* s) { return sqlite3_column_double(s, 0); });
    return value ? static_cast<float>(*value) : defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) {
    const auto value = ReadValue(key, SQLITE_TEXT, [](sqlite3_stmt* s) {
        // Fetched before the byte count, so that sqlite3_column_bytes measures this text. Using
        // the count keeps embedded zeros, and a stored empty string is returned as such, not as
        // the default.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        return std::string(text != nullptr ? text : "",
                           static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
    });
    return value ? *value : std::string(defaultValue);
}

// Binds the key as parameter 1, leaves parameter 2 to bindValue and runs the upsert. A closed
// store and a failed step both log the key and add to failedWrites_.
bool PreferencesStore::Write(std::string_view key,
                             const std::function<int(sqlite3_stmt*)>& bindValue) {
    std::lock_guard lock(mutex_);
    if (!statements_) {
        Log::Error("Preferences: '" + std::string(key) + "' not written: the store is closed");
        failedWrites_.fetch_add(1);
        return false;
    }
    StatementUse use(statements_->set.get());
    sqlite3_bind_text(use.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    bindValue(use.get());
    // No transaction is open around it, so this step also commits; SQLITE_DONE means the value is
    // stored.
    const int code = sqlite3_step(use.get());
    if (code != SQLITE_DONE) {
        Log::Error("Preferences: writing '" + std::string(key) +
                   "' failed: " + sqlite3_errmsg(db_));
        failedWrites_.fetch_add(1);
        return false;
    }
    return true;
}

bool PreferencesStore::SetInt(std::string_view key, int value) {
    return Write(key, [value](sqlite3_stmt* s) { return sqlite3_bind_int(s, 2, value); });
}

bool PreferencesStore::SetFloat(std::string_view key, float value) {
    return Write(key, [value](sqlite3_stmt* s) {
        // Every finite float has an exact double, so GetFloat narrows back to the same number.
        // SQLite stores NaN as NULL, which then reads as the default.
        return sqlite3_bind_double(s, 2, static_cast<double>(value));
    });
}

bool PreferencesStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, [value](sqlite3_stmt* s) {
        // Bound without a copy; the view stays valid because Write steps and clears the statement
        // before it returns.
        return sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    });
}

bool PreferencesStore::HasKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (!statements_) {
        return false;
    }
    StatementUse use(statements_->has.get());
    sqlite3_bind_text(use.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // Any stored type counts, so a key can be present while a getter of another type returns its
    // default. A failed read gives false, like a missing key.
    return sqlite3_step(use.get()) == SQLITE_ROW;
}

bool PreferencesStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (!statements_) {
        return false;
    }
    StatementUse use(statements_->remove.get());
    sqlite3_bind_text(use.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (sqlite3_step(use.get()) != SQLITE_DONE) {
        Log::Error("Preferences: deleting '" + std::string(key) +
                   "' failed: " + sqlite3_errmsg(db_));
        return false;
    }
    // The count is 1 if the key existed and 0 if not, so false without a logged error means there
    // was nothing to delete.
    return sqlite3_changes(db_) > 0;
}

bool PreferencesStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    if (!statements_) {
        return false;
    }
    StatementUse use(statements_->removeAll.get());
    if (sqlite3_step(use.get()) != SQLITE_DONE) {
        Log::Error(std::string("Preferences: deleting all keys failed: ") + sqlite3_errmsg(db_));
        return false;
    }
    // Unlike DeleteKey, this is also true when the table was already empty.
    return true;
}

}  // namespace qipan::platform
