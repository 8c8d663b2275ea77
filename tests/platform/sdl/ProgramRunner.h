// Runs a program as a child process with a chosen environment and collects
// its exit status and output, for tests of the qipan program.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qipan::platform::testing {

struct ProgramResult {
    int exitCode = -1;  // -1 when it did not exit normally
    std::string out;
    std::string err;
};

// `unset` names variables removed from this process's environment, `set`
// adds or replaces others. Kills the child after `timeoutSeconds`.
ProgramResult RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& unset,
                         const std::map<std::string, std::string>& set, int timeoutSeconds = 30);

// build/bin/qipan, from QIPAN_BUILD_DIR.
std::filesystem::path QipanProgram();

}  // namespace qipan::platform::testing
