// StoreFiles: the file chores the SQLite stores of the data folder share
// (the preferences store, the saved games): whether a store's file may be
// written, and moving a file that cannot be used aside with its journal
// files, so that nothing in it is lost and a fresh file can take its place.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/system/LocalDateTime.h"

namespace qipan::platform {

class StoreFiles {
public:
    // Whether the store may write `file` and make its journal files beside
    // it (false only for a folder or file that refuses writing).
    static bool Writable(const std::filesystem::path& file);
    // Moves `file` and its "-wal" and "-shm" files to
    // "<file>.<tag>-yyyyMMdd-HHmmss" (with "-N" added while that is taken),
    // dated by `clock`; the new path, or none (an error is logged).
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                          std::string_view tag,
                                                          const WallClock& clock);
};

}  // namespace qipan::platform
