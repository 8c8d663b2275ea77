// RunScenarioFile: `qipan --headless --script FILE`. Reads the script, runs
// the application headless on the assets folder with the given options, and
// executes the script; 0 on success, 1 with a message naming the line at the
// first failure (or when the script cannot be read).
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>

#include "app/AppOptions.h"

namespace qipan {

// `stopSource` is asked before every frame for a stop signal's number (0:
// none); once one came the script ends with 128 + that number.
int RunScenarioFile(const std::filesystem::path& script, const std::filesystem::path& assets,
                    const AppOptions& options, std::ostream& out, std::ostream& err,
                    std::function<int()> stopSource = {});

}  // namespace qipan
