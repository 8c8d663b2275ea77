// The budget of a protocol fuzzer: a fixed number of lines from a fixed seed
// under `make test`, more by hand:
//   QIPAN_FUZZ_SEED=n       another seed (each run prints the one it used)
//   QIPAN_FUZZ_LINES=n      lines to try
//   QIPAN_FUZZ_SECONDS=n    run for that long instead (the lines are then
//                           unbounded)
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace qipan::test {

class FuzzBudget {
public:
    explicit FuzzBudget(std::uint64_t defaultLines, std::uint64_t defaultSeed = 20261223)
        : lines_(Read("QIPAN_FUZZ_LINES", defaultLines)),
          seed_(Read("QIPAN_FUZZ_SEED", defaultSeed)),
          seconds_(Read("QIPAN_FUZZ_SECONDS", 0)),
          start_(std::chrono::steady_clock::now()) {}

    std::uint64_t Seed() const { return seed_; }
    // Whether another line may be tried after `tried` lines.
    bool More(std::uint64_t tried) const {
        if (seconds_ > 0) {
            return std::chrono::steady_clock::now() - start_ < std::chrono::seconds(seconds_);
        }
        return tried < lines_;
    }

private:
    static std::uint64_t Read(const char* name, std::uint64_t fallback) {
        const char* text = std::getenv(name);
        if (text == nullptr || *text == '\0') {
            return fallback;
        }
        char* end = nullptr;
        const unsigned long long value = std::strtoull(text, &end, 10);
        return end != nullptr && *end == '\0' ? value : fallback;
    }

    std::uint64_t lines_;
    std::uint64_t seed_;
    std::uint64_t seconds_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace qipan::test
