/*
 * Works out folders from the location of the running executable. Program reads that location from
 * /proc, and Assets and Engines take it as an argument, so they can be called with any path.
 * Assets probes the disk, while Engines only lists candidates.
 */
#include "platform/system/InstallFolders.h"

#include <system_error>

namespace qipan::platform {

namespace {

bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    // With the error_code overload a missing or unreadable path answers false instead of throwing.
    return std::filesystem::is_directory(path, error);
}

}  // namespace

std::filesystem::path InstallFolders::Assets(const EnvironmentLookup& environment,
                                             const std::filesystem::path& program) {
    // An empty lookup function would throw if called, so it counts as an unset variable. A
    // relative value falls through to the folders below; an absolute one is returned without
    // checking that it exists.
    if (const auto value = environment ? environment("QIPAN_ASSETS_DIR") : std::nullopt) {
        std::filesystem::path chosen(*value);
        if (chosen.is_absolute()) {
            return chosen;
        }
    }
    // For /opt/q/bin/qipan the prefix is /opt/q.
    const std::filesystem::path prefix = program.parent_path().parent_path();
    std::filesystem::path buildTree = prefix / "assets";
    if (IsFolder(buildTree)) {
        return buildTree;
    }
    std::filesystem::path installed = prefix / "share" / "qipan" / "assets";
    if (IsFolder(installed)) {
        return installed;
    }
    return program.empty() ? std::filesystem::path("assets") : buildTree;
}

std::vector<std::filesystem::path> InstallFolders::Engines(const std::filesystem::path& program) {
    if (program.empty()) {
        return {};
    }
    const std::filesystem::path folder = program.parent_path();
    return {folder.parent_path() / "lib", folder.parent_path() / "lib" / "qipan", folder};
}

std::filesystem::path InstallFolders::Program() {
    std::error_code error;
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program;
}

}  // namespace qipan::platform
