// ScenarioScript: reads a scenario file into commands, one per line. Blank
// lines and lines whose first non-blank character is "#" are skipped, as is
// the text after a " #" that follows a command (a comment at the end of a
// line). Reading does not judge the commands; the runner does.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automation/ScenarioCommand.h"

namespace qipan {

class ScenarioScript {
public:
    // The commands of `text`.
    static std::vector<ScenarioCommand> Parse(std::string_view text);
    // The commands of a file; none (with `error` set) when it cannot be read.
    static std::optional<std::vector<ScenarioCommand>> Load(const std::filesystem::path& file,
                                                            std::string& error);
    // A text argument as written: surrounding double quotes removed.
    static std::string Unquote(std::string_view text);
};

}  // namespace qipan
