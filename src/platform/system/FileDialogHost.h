// FileDialogHost: the desktop's file dialog, where there is one: the player
// picks the file a game is saved to or opened from. The calls block until
// the player answers, so they are made on a worker thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qipan::platform {

struct FileFilter {
    std::string name;                   // "PGN"
    std::vector<std::string> patterns;  // {"*.pgn"}
};

class FileDialogHost {
public:
    virtual ~FileDialogHost() = default;

    // The file to save to, starting at `suggested` (a folder and a name);
    // none when the player cancelled or the dialog failed.
    virtual std::optional<std::filesystem::path> PickSaveFile(
        const std::string& title, const std::filesystem::path& suggested,
        const std::vector<FileFilter>& filters) = 0;
    // The file to open, starting in `folder`; none when cancelled or failed.
    virtual std::optional<std::filesystem::path> PickOpenFile(
        const std::string& title, const std::filesystem::path& folder,
        const std::vector<FileFilter>& filters) = 0;
};

}  // namespace qipan::platform
