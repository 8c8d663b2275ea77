// AppOptions: the start-up choices of the command line that reach the
// application: the interface language (none = the system's), the seed of the
// engines' choices, whether the start screen lets the player choose the
// game, and whether the level editor opens in place of the start screen.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/system/SystemLanguage.h"

namespace qipan {

struct AppOptions {
    std::optional<platform::SystemLanguage> language;
    std::optional<std::uint64_t> seed;
    bool chooseGame = false;
    bool editor = false;
};

}  // namespace qipan
