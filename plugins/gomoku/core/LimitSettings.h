// Named adjustments of a level's search settings ("depth=5,noise=40"), for
// experiments with the brain and the match tool: each names one field of
// SearchLimits and the value it takes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gomoku/core/Search.h"

namespace qipan::gomoku {

struct LimitSetting {
    std::string name;
    int64_t value = 0;
};

// Parses comma-separated name=value pairs. False, with `error` naming the
// part that is wrong (unknown name, missing or bad number), and `out`
// unchanged otherwise.
bool ParseLimitSettings(std::string_view text, std::vector<LimitSetting>& out, std::string& error);
// Applies parsed settings in order.
void ApplyLimitSettings(const std::vector<LimitSetting>& settings, SearchLimits& limits);
// The names understood, comma-separated (for usage texts).
std::string LimitSettingNames();

}  // namespace qipan::gomoku
