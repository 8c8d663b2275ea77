/*
 * Answers whether a store's file can be written and renames an unusable one together with its
 * journal files. Both functions work on paths alone and hold no state; the database must be closed
 * before the move.
 */
#include "platform/prefs/StoreFiles.h"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/log/Logger.h"

namespace qipan::platform {

bool StoreFiles::Writable(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    // The journal files are made beside the store, so the folder must take
    // new files too.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        // Only a refusal counts as not writable. A missing folder gives ENOENT and so true,
        // leaving that error to whoever opens the file.
        return errno != EROFS && errno != EACCES && errno != EPERM;
    }
    if (std::filesystem::exists(file, error) && access(file.c_str(), W_OK) != 0) {
        return errno != EROFS && errno != EACCES && errno != EPERM;
    }
    return true;
}

std::optional<std::filesystem::path> StoreFiles::MoveAside(const std::filesystem::path& file,
                                                           std::string_view tag,
                                                           const WallClock& clock) {
    const std::string base = file.string() + "." + std::string(tag) + "-" +
                             LocalDateTime::From(clock()).FormatFileStamp();
    std::filesystem::path aside(base);
    std::error_code error;
    // Tries the plain stamp, then "-1", "-2" and so on, so two moves within one second do not
    // overwrite each other.
    for (int n = 1; std::filesystem::exists(aside, error); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::Error("Cannot move the store '" + file.string() + "' aside: " + error.message());
        return std::nullopt;
    }
    // The journal files belong to the file moved aside; they go with it.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path side(file.string() + suffix);
        if (std::filesystem::exists(side, error)) {
            // The suffix follows the complete new name, as in "x.corrupt-STAMP-wal", because
            // SQLite looks for the journal under the database's own name.
            std::filesystem::rename(side, aside.string() + suffix, error);
        }
    }
    return aside;
}

}  // namespace qipan::platform
