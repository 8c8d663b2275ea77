// RunScenarioFile: `qipan --headless --script FILE`. Reads the script, runs
// the application headless on the assets folder with the given options, and
// executes the script; 0 on success, 1 with a message naming the line at the
// first failure (or when the script cannot be read).
#pragma once

#include <filesystem>
#include <iosfwd>

#include "app/AppOptions.h"

namespace qipan {

int RunScenarioFile(const std::filesystem::path& script, const std::filesystem::path& assets,
                    const AppOptions& options, std::ostream& out, std::ostream& err);

}  // namespace qipan
