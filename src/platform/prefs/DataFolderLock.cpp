/*
 * Holds the folder lock through a file descriptor: Acquire opens the lock file and tries flock on
 * it, a success hands the descriptor to a new DataFolderLock, and the destructor closes it to give
 * the lock up.
 */
#include "platform/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/log/Logger.h"

namespace qipan::platform {

DataFolderLock::Result DataFolderLock::Acquire(const std::filesystem::path& folder,
                                               std::unique_ptr<DataFolderLock>& lock) {
    const std::filesystem::path file = folder / kFileName;
    int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        // A lock file already there can still be locked when it cannot be
        // written.
        descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (descriptor < 0) {
        Log::Warning("No lock on the data folder '" + folder.string() +
                     "': " + std::strerror(errno));
        return Result::Unlocked;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno before it is compared and printed.
        const int error = errno;
        close(descriptor);
        if (error == EWOULDBLOCK) {
            return Result::Held;
        }
        Log::Warning("No lock on the data folder '" + folder.string() +
                     "': " + std::strerror(error));
        return Result::Unlocked;
    }
    // Assigned only on this path; with Held or Unlocked the caller's pointer keeps what it had.
    lock = std::make_unique<DataFolderLock>(Key{}, descriptor);
    return Result::Locked;
}

DataFolderLock::~DataFolderLock() {
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

}  // namespace qipan::platform
