#pragma once

#include <filesystem>
#include <optional>

#include "platform/system/Environment.h"

namespace qipan::platform {

// The writable folder for the preferences database and the log files.
// In order of precedence: an explicit override (the command line sets it),
// QIPAN_DATA_DIR, $XDG_DATA_HOME/qipan, ~/.local/share/qipan.
class DataFolder {
public:
    // The folder the rules above give, without touching the disk. Relative
    // XDG_DATA_HOME values are ignored, as the XDG rules require. Empty when
    // neither an override, the variables nor HOME give a folder.
    static std::filesystem::path Resolve(const EnvironmentLookup& environment,
                                         const std::optional<std::filesystem::path>& override);

    // Sets (or with none, clears) the process-wide override.
    static void SetOverride(std::optional<std::filesystem::path> folder);
    static std::optional<std::filesystem::path> Override();

    // The process's data folder, from the override and the real environment.
    static std::filesystem::path Path();

    // Path(), created with its parents if missing. On failure an error naming
    // the folder is logged and none is returned.
    static std::optional<std::filesystem::path> Ensure();
};

}  // namespace qipan::platform
