// TempDataFolder: a fresh, empty data folder for one test, made under the
// system's temporary folder and set as the process's data folder override,
// so that nothing a test runs (the preferences store, the log files) opens
// the player's real data folder. The override is cleared and the folder
// removed when it goes. Declare it before the scene or app that may open the
// store, so that it outlives them.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/system/DataFolder.h"

namespace qipan::test {

class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qipan-data-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
        // Without a folder of its own the test still keeps off the real one.
        platform::DataFolder::SetOverride(path_.empty() ? std::filesystem::path("/nonexistent")
                                                        : path_);
    }
    ~TempDataFolder() {
        platform::DataFolder::SetOverride(std::nullopt);
        if (!path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace qipan::test
