/*
 * Checks how an engine seed is read from text, fetched from the environment and folded. Absent and
 * refused text both give no seed, but only refused text sets the flag, and in the environment test
 * only a refused value writes a message.
 */
#include "common/EngineSeed.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace qipan::engines {
namespace {

struct SeedCase {
    const char* text;
    std::optional<std::uint64_t> seed;
    // False for null and empty text, which count as no seed given.
    bool refused;
};

class ParseEngineSeedTest : public ::testing::TestWithParam<SeedCase> {};

TEST_P(ParseEngineSeedTest, TakesWholeDecimalNumbersOnly) {
    const SeedReading reading = ParseEngineSeed(GetParam().text);
    EXPECT_EQ(reading.seed, GetParam().seed);
    EXPECT_EQ(reading.refused, GetParam().refused);
}

// The 64-bit limit is tested from both sides: 2^64 - 1 is read, while 2^64 is refused, not wrapped
// to 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseEngineSeedTest,
    ::testing::Values(SeedCase{nullptr, std::nullopt, false}, SeedCase{"", std::nullopt, false},
                      SeedCase{"0", 0, false}, SeedCase{"42", 42, false},
                      SeedCase{"18446744073709551615", 18446744073709551615ULL, false},
                      SeedCase{"18446744073709551616", std::nullopt, true},
                      SeedCase{"-1", std::nullopt, true}, SeedCase{"+1", std::nullopt, true},
                      SeedCase{"12a", std::nullopt, true}, SeedCase{" 12", std::nullopt, true},
                      SeedCase{"12 ", std::nullopt, true}, SeedCase{"1e3", std::nullopt, true},
                      SeedCase{"０", std::nullopt, true}),
    [](const ::testing::TestParamInfo<SeedCase>& info) {
        // Test names allow no signs or spaces, so the index names the case.
        return "Case" + std::to_string(info.index);
    });

TEST(EngineSeedFromEnvironment, ReportsARefusedValueAndGivesNone) {
    ::setenv(kEngineSeedVariable, "seven", 1);
    std::ostringstream err;
    EXPECT_EQ(EngineSeedFromEnvironment("Test engine", err), std::nullopt);
    EXPECT_EQ(err.str(),
              "Test engine: ignoring QIPAN_ENGINE_SEED=\"seven\": not a whole number from 0 to "
              "18446744073709551615\n");
    ::setenv(kEngineSeedVariable, "7", 1);
    // Drops the first message, so the next check sees only new output.
    err.str("");
    EXPECT_EQ(EngineSeedFromEnvironment("Test engine", err), 7U);
    EXPECT_TRUE(err.str().empty());
    ::unsetenv(kEngineSeedVariable);
    EXPECT_EQ(EngineSeedFromEnvironment("Test engine", err), std::nullopt);
    EXPECT_TRUE(err.str().empty());
}

TEST(FoldSeed, KeepsBothHalvesOfTheSeed) {
    EXPECT_EQ(FoldSeed(5), 5U);
    // The low 32 bits are zero in both, so plain truncation would fail here.
    EXPECT_NE(FoldSeed(1ULL << 32), FoldSeed(0));
    // These differ only within the upper half, so merely noting that it is nonzero would fail.
    EXPECT_NE(FoldSeed(1ULL << 32), FoldSeed(1ULL << 33));
}
}  // namespace
}  // namespace qipan::engines
