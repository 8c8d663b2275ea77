// GameFileError: why a game file was refused: the line (from 1) and what
// was wrong there, in English for the log; the screens word their hint
// from it. A read gives the game or this.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace qipan::notation {

struct GameFileError {
    std::int32_t line = 0;
    std::string what;

    std::string Text() const { return "line " + std::to_string(line) + ": " + what; }
    bool operator==(const GameFileError&) const = default;
};

template <typename Record>
using GameFileRead = std::variant<Record, GameFileError>;

}  // namespace qipan::notation
