// EngineSeed: the seed of an engine library's random choices, from the
// environment variable QIPAN_ENGINE_SEED, so that a game can be played again
// move for move. The value is a whole decimal number from 0 to 2^64 - 1;
// unset or empty means no seed (the engine keeps its own). Anything else is
// ignored with a line on standard error naming the value.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>

namespace qipan::engines {

inline constexpr const char* kEngineSeedVariable = "QIPAN_ENGINE_SEED";

struct SeedReading {
    std::optional<std::uint64_t> seed;
    bool refused = false;  // the text was set but is not a seed
};

// Parses the variable's text (null: unset).
inline SeedReading ParseEngineSeed(const char* text) {
    SeedReading reading;
    if (text == nullptr || *text == '\0') {
        return reading;
    }
    const std::string_view view(text);
    std::uint64_t value = 0;
    // Digits only: no sign, no spaces, nothing after the number.
    const bool digits = view.find_first_not_of("0123456789") == std::string_view::npos;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    if (!digits || error != std::errc() || end != view.data() + view.size()) {
        reading.refused = true;
        return reading;
    }
    reading.seed = value;
    return reading;
}

// The seed from the environment; a refused value is reported on `err`.
inline std::optional<std::uint64_t> EngineSeedFromEnvironment(const char* engine,
                                                              std::ostream& err = std::cerr) {
    const char* text = std::getenv(kEngineSeedVariable);
    const SeedReading reading = ParseEngineSeed(text);
    if (reading.refused) {
        err << engine << ": ignoring " << kEngineSeedVariable << "=\"" << text
            << "\": not a whole number from 0 to 18446744073709551615\n";
    }
    return reading.seed;
}

// A 64-bit seed folded into 32 bits for generators seeded with 32.
constexpr std::uint32_t FoldSeed(std::uint64_t seed) {
    return static_cast<std::uint32_t>(seed ^ (seed >> 32));
}
}  // namespace qipan::engines
