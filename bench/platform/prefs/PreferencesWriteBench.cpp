// One committed preference write: the value is in the database's log file
// when the call returns.
#include <benchmark/benchmark.h>

#include <string>

#include "common/ScratchFolder.h"
#include "platform/prefs/PreferencesStore.h"

namespace {

using qipan::bench::ScratchFolder;

void BM_CommittedIntWrite(benchmark::State& state) {
    const ScratchFolder folder("int");
    qipan::platform::PreferencesStore store(folder.Path() / "prefs.db");
    int value = 0;
    for (auto _ : state) {
        // The value grows by one each time, so no write repeats what is already stored.
        benchmark::DoNotOptimize(store.SetInt("LOCAL_KEY_LEVEL", ++value));
    }
}
// Five runs are made and only their aggregates, such as mean and median, are printed.
BENCHMARK(BM_CommittedIntWrite)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CommittedStringWrite(benchmark::State& state) {
    const ScratchFolder folder("string");
    qipan::platform::PreferencesStore store(folder.Path() / "prefs.db");
    std::string value(64, 'r');
    int n = 0;
    for (auto _ : state) {
        // The first letter cycles through the alphabet, starting at 'b' and returning to 'a' on
        // the 26th write. Neighbouring values always differ while the length stays at 64.
        value[0] = static_cast<char>('a' + (++n % 26));
        benchmark::DoNotOptimize(store.SetString("LOCAL_KEY_RECORD", value));
    }
}
BENCHMARK(BM_CommittedStringWrite)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Read(benchmark::State& state) {
    const ScratchFolder folder("read");
    qipan::platform::PreferencesStore store(folder.Path() / "prefs.db");
    // Written once before timing, so the loop measures reads of a key that has been set.
    store.SetInt("LOCAL_KEY_LEVEL", 7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetInt("LOCAL_KEY_LEVEL"));
    }
}
BENCHMARK(BM_Read);

}  // namespace
