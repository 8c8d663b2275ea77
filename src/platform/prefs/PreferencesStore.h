#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/LocalDateTime.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qipan::platform {

// Typed key–value preferences in an SQLite database (WAL journal). Every Set
// is committed before it returns, so a value written just before the process
// dies is there at the next start. A value read with another type than it was
// written with reads as the default. Safe to use from several threads.
//
// A file that is corrupt or not a database is renamed aside
// ("prefs.db.corrupt-yyyyMMdd-HHmmss"), a warning is logged and a fresh store
// is used; so is a database that holds anything besides the store's own
// table (another program's file), before anything in it is changed. When
// even a fresh store cannot be opened, the store works from memory for this
// run (and logs an error), so the game still starts.
//
// A store whose file or folder cannot be written (a read-only folder) is
// read into memory once: its values read as stored, changes live in memory
// for this run and nothing is written (ReadOnly()). A write that fails (a
// full disk, a file that cannot be written any more) leaves what was stored
// before as it was; FailedWrites() counts them.
class PreferencesStore {
public:
    static constexpr const char* kFileName = "prefs.db";

    // Opens (or creates) the store at `file`. `clock` dates renamed files.
    explicit PreferencesStore(std::filesystem::path file, WallClock clock = SystemWallClock());
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // The store in the process's data folder (DataFolder), created on demand.
    static std::unique_ptr<PreferencesStore> OpenDefault();

    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0F);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});

    // False when the write failed (an error naming the key is logged).
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    const std::filesystem::path& File() const { return file_; }
    // True when the store works from memory because the file could not be used.
    bool InMemory() const { return inMemory_; }
    // True when the file could not be written at open: the values were read
    // into memory, and nothing is saved.
    bool ReadOnly() const { return readOnly_; }
    // True when what the game stores now will not be there at the next start
    // (read-only, or the file could not be used; not for a store asked to
    // live in memory).
    bool NotSaved() const { return readOnly_ || (inMemory_ && file_ != ":memory:"); }
    // Writes that failed since the store was opened.
    int FailedWrites() const { return failedWrites_.load(); }
    // Where a damaged file was moved at open, if it was.
    const std::optional<std::filesystem::path>& SetAsidePath() const { return setAside_; }

private:
    struct Statements;

    bool Open(const std::string& target);
    bool OpenReadOnlyCopy();
    // Whether the store may write `file` and make its journal files beside it.
    static bool Writable(const std::filesystem::path& file);
    void Close();
    bool SetAside();
    bool Write(std::string_view key, const std::function<int(sqlite3_stmt*)>& bindValue);
    template <typename Read>
    auto ReadValue(std::string_view key, int wantedType, Read read)
        -> std::optional<decltype(read(nullptr))>;

    std::filesystem::path file_;
    WallClock clock_;
    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
    bool inMemory_ = false;
    bool readOnly_ = false;
    std::atomic<int> failedWrites_{0};
    std::optional<std::filesystem::path> setAside_;
};

}  // namespace qipan::platform
