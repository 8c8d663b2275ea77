// DataFolderLock: one running copy of the game per data folder. The lock is
// an exclusive advisory lock (flock) on the file "qipan.lock" in the folder,
// held for the life of the object and given up by the system when the
// process ends however it ends, so a crashed copy leaves no stale lock.
//
// Acquire answers Held when another process holds the lock; then the game is
// already running on that folder. A folder where the lock file cannot be
// made (read-only) gives Unlocked: the store there is read-only too, so no
// two copies can both write it.
#pragma once

#include <filesystem>
#include <memory>

namespace qipan::platform {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "qipan.lock";

    enum class Result { Locked, Held, Unlocked };

    // Tries the lock without waiting. `lock` receives the held lock when
    // the result is Locked.
    static Result Acquire(const std::filesystem::path& folder,
                          std::unique_ptr<DataFolderLock>& lock);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    struct Key {};

public:
    DataFolderLock(Key, int descriptor) : descriptor_(descriptor) {}

private:
    int descriptor_ = -1;
};

}  // namespace qipan::platform
