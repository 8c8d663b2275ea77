// ZenityFileDialog: the desktop's file dialog through the zenity program,
// when it is installed and a display is there (DISPLAY or WAYLAND_DISPLAY).
// zenity is run with its arguments as a vector, never through a shell; the
// only texts given to it are the dialog's title, the suggested file and the
// filters, all made by the game.
#pragma once

#include <memory>

#include "platform/system/Environment.h"
#include "platform/system/FileDialogHost.h"

namespace qipan::platform {

class ZenityFileDialog : public FileDialogHost {
public:
    // The dialog of this desktop; none when zenity or the display is missing.
    static std::unique_ptr<ZenityFileDialog> Find(const EnvironmentLookup& environment);

    explicit ZenityFileDialog(std::filesystem::path program) : program_(std::move(program)) {}

    std::optional<std::filesystem::path> PickSaveFile(
        const std::string& title, const std::filesystem::path& suggested,
        const std::vector<FileFilter>& filters) override;
    std::optional<std::filesystem::path> PickOpenFile(
        const std::string& title, const std::filesystem::path& folder,
        const std::vector<FileFilter>& filters) override;

    // The arguments of a dialog, for the tests.
    static std::vector<std::string> SaveArguments(const std::string& title,
                                                  const std::filesystem::path& suggested,
                                                  const std::vector<FileFilter>& filters);
    static std::vector<std::string> OpenArguments(const std::string& title,
                                                  const std::filesystem::path& folder,
                                                  const std::vector<FileFilter>& filters);
    // The path zenity printed (its first line); none for no answer.
    static std::optional<std::filesystem::path> Answer(int exitCode, const std::string& output);

private:
    std::filesystem::path program_;
};

}  // namespace qipan::platform
