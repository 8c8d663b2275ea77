/*
 * Asks the user for a file by running zenity as a child process and reading the path it prints.
 * Find yields a dialog only where one can be shown; each pick then builds its arguments, runs the
 * program and passes exit code and output to Answer. Cancelling, a failed run and unusable output
 * all end as an empty optional, so callers cannot tell them apart.
 */
#include "platform/system/ZenityFileDialog.h"

#include "platform/system/ChildProcess.h"

namespace qipan::platform {

namespace {

// Adds one argument per filter, with the name before the bar and the patterns after it: "Games"
// with *.a and *.b gives "--file-filter=Games | *.a *.b".
void AddFilters(std::vector<std::string>& args, const std::vector<FileFilter>& filters) {
    for (const FileFilter& filter : filters) {
        std::string text = "--file-filter=" + filter.name + " |";
        for (const std::string& pattern : filter.patterns) {
            text += " " + pattern;
        }
        args.push_back(std::move(text));
    }
}

}  // namespace

std::unique_ptr<ZenityFileDialog> ZenityFileDialog::Find(const EnvironmentLookup& environment) {
    // A variable that is set but empty counts as no display.
    const bool display = environment("DISPLAY").value_or("").size() > 0 ||
                         environment("WAYLAND_DISPLAY").value_or("").size() > 0;
    if (!display) {
        return nullptr;
    }
    const std::optional<std::filesystem::path> program =
        ChildProcess::FindOnPath("zenity", environment("PATH").value_or(""));
    if (!program) {
        return nullptr;
    }
    return std::make_unique<ZenityFileDialog>(*program);
}

std::vector<std::string> ZenityFileDialog::SaveArguments(const std::string& title,
                                                         const std::filesystem::path& suggested,
                                                         const std::vector<FileFilter>& filters) {
    std::vector<std::string> args{"--file-selection", "--save", "--confirm-overwrite",
                                  "--title=" + title, "--filename=" + suggested.string()};
    AddFilters(args, filters);
    return args;
}

std::vector<std::string> ZenityFileDialog::OpenArguments(const std::string& title,
                                                         const std::filesystem::path& folder,
                                                         const std::vector<FileFilter>& filters) {
    std::string start = folder.string();
    // The closing slash marks the path as a folder to start in; without it the last part would be
    // taken for a file name. "/home/games" becomes "/home/games/", and an empty folder becomes
    // "/".
    if (start.empty() || start.back() != '/') {
        start += '/';
    }
    std::vector<std::string> args{"--file-selection", "--title=" + title, "--filename=" + start};
    AddFilters(args, filters);
    return args;
}

std::optional<std::filesystem::path> ZenityFileDialog::Answer(int exitCode,
                                                              const std::string& output) {
    if (exitCode != 0) {
        return std::nullopt;  // cancelled (1) or failed
    }
    // Without a newline, find gives npos and substr keeps the whole output.
    const std::string line = output.substr(0, output.find('\n'));
    // Only an absolute path counts as an answer.
    if (line.empty() || line.front() != '/') {
        return std::nullopt;
    }
    return std::filesystem::path(line);
}

std::optional<std::filesystem::path> ZenityFileDialog::PickSaveFile(
    const std::string& title, const std::filesystem::path& suggested,
    const std::vector<FileFilter>& filters) {
    const ChildResult result =
        ChildProcess::Run(program_, SaveArguments(title, suggested, filters));
    return Answer(result.exitCode, result.output);
}

std::optional<std::filesystem::path> ZenityFileDialog::PickOpenFile(
    const std::string& title, const std::filesystem::path& folder,
    const std::vector<FileFilter>& filters) {
    const ChildResult result = ChildProcess::Run(program_, OpenArguments(title, folder, filters));
    return Answer(result.exitCode, result.output);
}

}  // namespace qipan::platform
