// One committed preference write: the value is in the database's log file
// when the call returns.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/prefs/PreferencesStore.h"

namespace {

namespace fs = std::filesystem;

// Gives each benchmark an empty folder of its own. Anything left by an earlier process with the
// same id is deleted first, so no old database is opened.
fs::path FreshFolder(const char* name) {
    const auto folder = fs::temp_directory_path() /
                        ("qipan-bench-" + std::string(name) + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void BM_CommittedIntWrite(benchmark::State& state) {
    const auto folder = FreshFolder("int");
    {
        // The inner scope destroys the store before the folder is removed, so the database isn't
        // deleted while the store still uses it.
        qipan::platform::PreferencesStore store(folder / "prefs.db");
        int value = 0;
        for (auto _ : state) {
            // Incremented first, so each write differs from the value already stored.
            benchmark::DoNotOptimize(store.SetInt("LOCAL_KEY_LEVEL", ++value));
        }
    }
    fs::remove_all(folder);
}
// Runs the benchmark five times and reports only aggregates such as the mean and median.
BENCHMARK(BM_CommittedIntWrite)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CommittedStringWrite(benchmark::State& state) {
    const auto folder = FreshFolder("string");
    {
        qipan::platform::PreferencesStore store(folder / "prefs.db");
        std::string value(64, 'r');
        int n = 0;
        for (auto _ : state) {
            // Changes one letter and keeps the length at 64: n = 1 gives 'b', n = 26 wraps to 'a'.
            // Consecutive writes therefore always differ.
            value[0] = static_cast<char>('a' + (++n % 26));
            benchmark::DoNotOptimize(store.SetString("LOCAL_KEY_RECORD", value));
        }
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_CommittedStringWrite)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Read(benchmark::State& state) {
    const auto folder = FreshFolder("read");
    {
        qipan::platform::PreferencesStore store(folder / "prefs.db");
        // Written before the loop, so the timed reads look up a key that has been set.
        store.SetInt("LOCAL_KEY_LEVEL", 7);
        for (auto _ : state) {
            benchmark::DoNotOptimize(store.GetInt("LOCAL_KEY_LEVEL"));
        }
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_Read);

}  // namespace
