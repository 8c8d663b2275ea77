// Reading the shipped tables: the raw stream, the stream as a table, and the
// typed table with its fix-ups, for the largest tables the game loads.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Config/ConfigLoadTool.h"
#include "Config/ConstStringDataConfig.h"
#include "Config/SmallLevelDataConfig.h"
#include "Config/TableReader.h"
#include "nrbf/NrbfReader.h"

namespace {

// The stream iterators copy the raw bytes to the end of the file, whitespace included. A file that
// cannot be opened gives an empty vector here, not an error.
std::vector<std::uint8_t> Table(const char* name) {
    std::ifstream in(std::filesystem::path(QIPAN_BENCH_TABLES) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Called after the timed loop, when the iteration count is final: 3 iterations over 1000 bytes are
// reported as 3000 bytes processed.
void Throughput(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_NrbfStream(benchmark::State& state, const char* name) {
    // Read before the loop, so disk time stays out of the measurement.
    const auto bytes = Table(name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(qipan::nrbf::NrbfReader::Read(bytes));
    }
    Throughput(state, bytes.size());
}

void BM_TableData(benchmark::State& state, const char* name) {
    const auto bytes = Table(name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(qipan::TableReader::Read(bytes));
    }
    Throughput(state, bytes.size());
}

template <class T>
void TypedTable(benchmark::State& state, const char* name) {
    const auto bytes = Table(name);
    for (auto _ : state) {
        auto table = qipan::ConfigLoadTool::FromBytes<T>(bytes, name);
        // SkipWithError does not leave a range-based loop by itself, so the break is needed. A
        // null table ends the run as an error.
        if (!table) {
            state.SkipWithError("table did not load");
            break;
        }
        benchmark::DoNotOptimize(table);
    }
    Throughput(state, bytes.size());
}

void BM_StringTable(benchmark::State& state, const char* name) {
    TypedTable<qipan::ConstStringDataConfig>(state, name);
}

void BM_LevelTable(benchmark::State& state, const char* name) {
    TypedTable<qipan::SmallLevelDataConfig>(state, name);
}

// The second argument only labels the case, and the third is the file name passed on. These three
// cases use the same file, so their byte rates compare directly.
BENCHMARK_CAPTURE(BM_NrbfStream, ConstStringData, "ConstStringData");
BENCHMARK_CAPTURE(BM_TableData, ConstStringData, "ConstStringData");
BENCHMARK_CAPTURE(BM_StringTable, ConstStringData, "ConstStringData");
BENCHMARK_CAPTURE(BM_LevelTable, SmallLevelData_2, "SmallLevelData_2");

}  // namespace
