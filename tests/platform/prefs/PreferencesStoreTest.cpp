/*
 * Runs a key/value store kept in an SQLite file through real files on disk: typed reads with
 * defaults, values that outlast a reopening or a killed process, damaged and foreign files, the
 * fallback to memory, and writes from several threads. The fixture gives a test its own folder and
 * collects the platform log, so that a test can count the warnings and errors its store caused.
 * The damage tests reuse that fixture and run the same steps for each entry of a table: fill a
 * store, close it, spoil the file, open it again under a fixed clock. Stores close by leaving
 * their scope, and that has to happen before the file is changed from outside.
 */
#include "platform/prefs/PreferencesStore.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/log/Logger.h"
#include "platform/system/DataFolder.h"

namespace qipan::platform {
namespace {

namespace fs = std::filesystem;

// Read in binary mode, so that two results can be compared byte for byte. A file that cannot be
// opened gives an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary: it is flushed and closed at the end of the statement, so a store
// opened on the next line finds all the bytes.
void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A fresh folder per test, and the platform log captured instead of printed.
class PreferencesStoreTest : public ::testing::Test {
protected:
    // The folder name joins the process id and the test name, so test programs running at the same
    // time do not meet in one folder.
    PreferencesStoreTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised tests are named "Name/N": one folder level, not two,
        // so the destructor removes all of it.
        std::string name = info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder =
            fs::temp_directory_path() / ("qipan-prefs-" + std::to_string(::getpid()) + "-" + name);
        // A run that died before its destructor may have left a folder under the same process id.
        // Removing a path that does not exist is no error.
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / PreferencesStore::kFileName;
        // The platform logger is shared by the whole process, so its setting is remembered here
        // and put back by the destructor.
        sink_ = Logger::Platform().DefaultSinkEnabled();
        Logger::Platform().SetDefaultSinkEnabled(false);
        // The listener holds `this` and must be removed before the fixture goes. It takes the lock
        // because a message may come from one of the threads a test starts.
        handle_ = Logger::Platform().AddListener(
            [this](const std::string& message, const std::string&, LogType type) {
                std::lock_guard lock(logMutex_);
                log.emplace_back(type, message);
            });
    }
    // The listener goes first: it writes to the log and its mutex, which are destroyed after this
    // body. The stores are locals of the test bodies and are closed by now, so the folder can be
    // removed.
    ~PreferencesStoreTest() override {
        Logger::Platform().RemoveListener(handle_);
        Logger::Platform().SetDefaultSinkEnabled(sink_);
        fs::remove_all(folder);
    }

    int Count(LogType type) {
        std::lock_guard lock(logMutex_);
        int n = 0;
        for (const auto& entry : log) {
            n += entry.first == type ? 1 : 0;
        }
        return n;
    }

    fs::path folder;
    fs::path file;
    // Guarded by logMutex_; tests read it through Count, which takes the lock.
    std::vector<std::pair<LogType, std::string>> log;

private:
    bool sink_;
    LogListenerHandle handle_;
    std::mutex logMutex_;
};

// Without a second argument GetInt falls back to 0. The HasKey check comes last, after several
// reads of the same key: a read must not store the default it returned.
TEST_F(PreferencesStoreTest, MissingKeysReadAsTheirDefaults) {
    PreferencesStore store(file);
    EXPECT_FALSE(store.InMemory());
    EXPECT_EQ(store.GetInt("none"), 0);
    EXPECT_EQ(store.GetInt("none", -7), -7);
    EXPECT_EQ(store.GetFloat("none", 2.5F), 2.5F);
    EXPECT_EQ(store.GetString("none", "dflt"), "dflt");
    EXPECT_FALSE(store.HasKey("none"));
}

TEST_F(PreferencesStoreTest, ValuesRoundTripExactly) {
    PreferencesStore store(file);
    // The last entry is the smallest int. It is written as a subtraction because 2147483648 does
    // not fit an int, so it cannot be had by negating a literal.
    const int ints[] = {0, 1, -1, 2147483647, -2147483647 - 1};
    const float floats[] = {0.0F, 0.35F, -1.5e-7F, 3.4028235e38F};
    // The string with a NUL is built with its length, 6; from the literal alone it would end at
    // "nul". The last string would drop the table if it were pasted into a statement instead of
    // being bound as data.
    const std::string strings[] = {"",
                                   "plain",
                                   "带中文",
                                   "quote ' and \"",
                                   std::string("nul\0in", 6),
                                   "'); DROP TABLE prefs; --"};
    for (int v : ints) {
        // The fallbacks in these loops (99, 99.0 and "x") are not among the values written, so a
        // lost write cannot pass for a good one.
        ASSERT_TRUE(store.SetInt("i", v));
        EXPECT_EQ(store.GetInt("i", 99), v);
    }
    for (float v : floats) {
        ASSERT_TRUE(store.SetFloat("f", v));
        EXPECT_EQ(store.GetFloat("f", 99.0F), v);
    }
    for (const auto& v : strings) {
        ASSERT_TRUE(store.SetString("s", v));
        EXPECT_EQ(store.GetString("s", "x"), v);
    }
    // Keys are data too: odd keys are stored as they are and stay apart.
    for (const auto& key : strings) {
        ASSERT_TRUE(store.SetString(key, "v:" + key));
    }
    // Read back only after all keys are written: if two keys fell together, the earlier one would
    // now show the later one's value.
    for (const auto& key : strings) {
        EXPECT_EQ(store.GetString(key), "v:" + key);
    }
    // The int written last is still there, so the odd keys, the one with DROP TABLE among them,
    // left the other rows alone.
    EXPECT_EQ(store.GetInt("i", 99), ints[4]);
}

// Nothing is converted: the int 5 does not read as 5.0, and the string "7" is not parsed as a
// number. Each fallback differs from what a conversion would give.
TEST_F(PreferencesStoreTest, AValueOfAnotherTypeReadsAsTheDefault) {
    PreferencesStore store(file);
    store.SetInt("int", 5);
    store.SetFloat("float", 1.5F);
    store.SetString("string", "7");
    EXPECT_EQ(store.GetFloat("int", -1.0F), -1.0F);
    EXPECT_EQ(store.GetString("int", "d"), "d");
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetInt("string", -1), -1);
    EXPECT_EQ(store.GetFloat("string", -1.0F), -1.0F);
    // A new type replaces the old value.
    store.SetString("int", "now text");
    EXPECT_EQ(store.GetInt("int", -1), -1);
    EXPECT_EQ(store.GetString("int"), "now text");
}

// DeleteKey tells whether there was something to delete, hence true and then false for the same
// key. "b" stays until DeleteAll, which shows that DeleteKey took only its own key.
TEST_F(PreferencesStoreTest, HasKeyDeleteKeyAndDeleteAll) {
    PreferencesStore store(file);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_TRUE(store.DeleteKey("a"));
    EXPECT_FALSE(store.DeleteKey("a"));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    EXPECT_TRUE(store.DeleteAll());
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetInt("b", 9), 9);
}

TEST_F(PreferencesStoreTest, ValuesSurviveReopening) {
    {
        PreferencesStore store(file);
        store.SetInt("LOCAL_KEY_LEVEL", 10003);
        // A stored zero must not be mistaken for a missing key; the read below passes 1.0 as its
        // fallback to tell the two apart.
        store.SetFloat("LOCAL_KEY_MUSIC", 0.0F);
        store.SetString("name", "棋");
    }
    PreferencesStore store(file);
    EXPECT_EQ(store.GetInt("LOCAL_KEY_LEVEL"), 10003);
    EXPECT_TRUE(store.HasKey("LOCAL_KEY_MUSIC"));
    EXPECT_EQ(store.GetFloat("LOCAL_KEY_MUSIC", 1.0F), 0.0F);
    EXPECT_EQ(store.GetString("name"), "棋");
    // Opening a sound file again is the normal case and must not log a warning or an error.
    EXPECT_EQ(Count(LogType::Warning) + Count(LogType::Error), 0);
}

// SIGKILL cannot be caught, so nothing of the child runs after it. The values are found again only
// if each Set call has handed its write to the system before it returns.
TEST_F(PreferencesStoreTest, AWriteJustBeforeSigkillIsThereAtTheNextStart) {
    {
        PreferencesStore store(file);
        store.SetInt("counter", 1);
    }
    // The first store is closed before the fork: an SQLite connection must not be carried over
    // into a child process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child writes and dies at once: no destructor, no close, no exit.
        PreferencesStore store(file);
        store.SetInt("counter", 2);
        store.SetString("last", "written before the kill");
        raise(SIGKILL);
        // Reached only if raise fails. The child then ends with an exit status instead of a
        // signal, and the WIFSIGNALED check stops the test.
        _exit(3);
    }
    int status = 0;
    // Wait for the child to be gone before opening the file here, so that the two stores are not
    // open at once.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    PreferencesStore store(file);
    EXPECT_EQ(store.GetInt("counter"), 2);
    EXPECT_EQ(store.GetString("last"), "written before the kill");
}

// Damage done to a store file before it is opened.
struct Damage {
    const char* name;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*apply)(const fs::path& file);
};

// GoogleTest finds this by its name and prints the damage's name in messages, not the raw bytes of
// the struct.
void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

const Damage kDamages[] = {
    {"text file",
     [](const fs::path& f) { WriteAll(f, "these are not the bytes of a database\n"); }},
    {"header overwritten",
     [](const fs::path& f) {
         std::string bytes = ReadAll(f);
         // An SQLite file starts with a 16-byte signature. The replacement is 16 bytes long too,
         // so the rest of the file keeps its place.
         bytes.replace(0, 16, "garbage-garbage!");
         WriteAll(f, bytes);
     }},
    {"table pages overwritten",
     [](const fs::path& f) {
         std::string bytes = ReadAll(f);
         // The first 4096 bytes stay, so the file still starts like a database and the damage lies
         // further in. The test stores 200 values of 40 characters, 8000 bytes in all, so there is
         // something beyond that point to overwrite.
         for (std::size_t i = 4096; i < bytes.size(); ++i) {
             bytes[i] = static_cast<char>(0xA5);
         }
         WriteAll(f, bytes);
     }},
    {"other database",
     [](const fs::path& f) {
         // A sound SQLite file whose prefs table has another shape.
         fs::remove(f);
         sqlite3* db = nullptr;
         sqlite3_open(f.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE prefs (a INTEGER); INSERT INTO prefs VALUES (1)", nullptr,
                      nullptr, nullptr);
         sqlite3_close(db);
     }},
    {"foreign database",
     [](const fs::path& f) {
         // Another program's SQLite file: no prefs table, a journal of its
         // own. Taking it over would add a table and switch it to WAL.
         fs::remove(f);
         sqlite3* db = nullptr;
         sqlite3_open(f.c_str(), &db);
         sqlite3_exec(db,
                      "PRAGMA journal_mode=DELETE; CREATE TABLE notes (t TEXT); "
                      "INSERT INTO notes VALUES ('mine')",
                      nullptr, nullptr, nullptr);
         sqlite3_close(db);
     }},
    {"foreign database with a prefs table",
     [](const fs::path& f) {
         // Our table beside others: still not ours to change.
         sqlite3* db = nullptr;
         // The file is not removed first, unlike in the two entries above: the store's own
         // database stays and gains a second table.
         sqlite3_open(f.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE other (x); INSERT INTO other VALUES (2)", nullptr, nullptr,
                      nullptr);
         sqlite3_close(db);
     }},
};

class DamagedStoreTest : public PreferencesStoreTest,
                         public ::testing::WithParamInterface<Damage> {};

// Also holds for entries that are sound SQLite files: a file that is not plainly the store's own
// is moved away whole, and a new store takes its place.
TEST_P(DamagedStoreTest, IsSetAsideWithATimestampAndAFreshStoreIsUsed) {
    {
        PreferencesStore store(file);
        for (int i = 0; i < 200; ++i) {
            store.SetString("key" + std::to_string(i), std::string(40, 'x'));
        }
    }
    GetParam().apply(file);
    // Taken after the damage and before the store opens, as the bytes the set-aside file must
    // still have.
    const std::string damaged = ReadAll(file);
    const LocalDateTime when{2026, 12, 18, 0, 30, 25, 0};
    // The fixed clock makes the name predictable: 2026-12-18 00:30:25 local time becomes
    // 20261218-003025, with the hour padded to two digits.
    PreferencesStore store(file, [&] { return when.ToTimePoint(); });
    ASSERT_TRUE(store.SetAsidePath().has_value());
    EXPECT_EQ(store.SetAsidePath()->filename(), "prefs.db.corrupt-20261218-003025");
    // Compared inside EXPECT_TRUE, so that a mismatch does not print two binary files.
    EXPECT_TRUE(ReadAll(*store.SetAsidePath()) == damaged);  // kept, byte for byte
    EXPECT_EQ(Count(LogType::Warning), 1);
    EXPECT_FALSE(store.InMemory());
    EXPECT_FALSE(store.HasKey("key1"));
    EXPECT_TRUE(store.SetInt("fresh", 1));
    EXPECT_EQ(store.GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStoreTest, ::testing::ValuesIn(kDamages));

// Both rounds use the same second and so want the same name; the second file gets "-1" added
// instead of replacing the first. The store of round 0 closes at the end of the loop body, before
// the next text overwrites its file.
TEST_F(PreferencesStoreTest, ASecondDamagedFileGetsItsOwnName) {
    const LocalDateTime when{2026, 12, 18, 0, 30, 25, 0};
    for (int round = 0; round < 2; ++round) {
        WriteAll(file, "not a database, round " + std::to_string(round));
        PreferencesStore store(file, [&] { return when.ToTimePoint(); });
        ASSERT_TRUE(store.SetAsidePath().has_value());
    }
    EXPECT_TRUE(fs::exists(folder / "prefs.db.corrupt-20261218-003025"));
    EXPECT_TRUE(fs::exists(folder / "prefs.db.corrupt-20261218-003025-1"));
}

// A folder cannot be opened as a database. Unlike a damaged file it is left where it is, an error
// is logged, and the store keeps its values in memory.
TEST_F(PreferencesStoreTest, AnUnusablePathFallsBackToMemoryAndTheGameGoesOn) {
    const fs::path blocked = folder / "is-a-folder";
    fs::create_directories(blocked);
    PreferencesStore store(blocked);
    EXPECT_TRUE(store.InMemory());
    EXPECT_FALSE(store.SetAsidePath().has_value());
    EXPECT_TRUE(fs::is_directory(blocked));  // nothing was moved or deleted
    EXPECT_GE(Count(LogType::Error), 1);
    EXPECT_TRUE(store.SetInt("k", 4));
    EXPECT_EQ(store.GetInt("k"), 4);
}

TEST_F(PreferencesStoreTest, OpenDefaultLivesInTheDataFolder) {
    DataFolder::SetOverride(folder / "data");
    auto store = PreferencesStore::OpenDefault();
    // Reset before the checks, so that the override does not reach other tests. The store goes on
    // using the path it was opened with.
    DataFolder::SetOverride(std::nullopt);
    EXPECT_EQ(store->File(), folder / "data" / "prefs.db");
    EXPECT_TRUE(store->SetInt("k", 1));
    EXPECT_TRUE(fs::exists(folder / "data" / "prefs.db"));
}

// Each thread writes 25 keys of its own, with values that name the writer: thread 3 stores 324
// under "t3-24". A lost write reads as -1, which is never stored.
TEST_F(PreferencesStoreTest, WritesFromSeveralThreadsAllLand) {
    PreferencesStore store(file);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // `t` is copied because the loop goes on changing it while the thread runs. The store can
        // be held by reference, as the threads are joined before it goes.
        threads.emplace_back([&store, t] {
            for (int i = 0; i < 25; ++i) {
                store.SetInt("t" + std::to_string(t) + "-" + std::to_string(i), t * 100 + i);
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    for (int t = 0; t < 4; ++t) {
        for (int i = 0; i < 25; ++i) {
            EXPECT_EQ(store.GetInt("t" + std::to_string(t) + "-" + std::to_string(i), -1),
                      t * 100 + i);
        }
    }
}

}  // namespace
}  // namespace qipan::platform
