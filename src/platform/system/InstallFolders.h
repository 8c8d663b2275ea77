#pragma once

#include <filesystem>
#include <vector>

#include "platform/system/Environment.h"

namespace qipan::platform {

// Where the program finds what it ships with, for a program run from the
// build tree (build/bin/qipan beside build/assets and build/lib) and for one
// installed under a prefix (bin/qipan, share/qipan/assets, lib/qipan).
class InstallFolders {
public:
    // The runtime assets folder. In order: QIPAN_ASSETS_DIR when set to an
    // absolute path; the build tree's "../assets" beside the program's folder;
    // the installed "../share/qipan/assets". When none exists, the build
    // tree's folder (so that the missing assets are named by that path).
    static std::filesystem::path Assets(const EnvironmentLookup& environment,
                                        const std::filesystem::path& program);

    // The folders searched for the engine libraries before the library path:
    // "../lib" (build tree), "../lib/qipan" (installed), the program's own.
    static std::vector<std::filesystem::path> Engines(const std::filesystem::path& program);

    // The running program's file; empty when the system does not say.
    static std::filesystem::path Program();
};

}  // namespace qipan::platform
