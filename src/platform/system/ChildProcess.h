// ChildProcess: runs a program with its arguments as a vector (no shell, so
// no text is ever read as a command line) and collects what it writes to
// its standard output; its standard input and error go to /dev/null. It
// blocks until the program ends: call it from a worker thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qipan::platform {

struct ChildResult {
    int exitCode = -1;   // the program's exit status; -1 when it did not run or was killed
    std::string output;  // its standard output (at most 1 MiB kept)
};

class ChildProcess {
public:
    // `program` is an absolute path; argv[0] is its name.
    static ChildResult Run(const std::filesystem::path& program,
                           const std::vector<std::string>& args);
    // The program of that name in a folder of PATH; none when there is none.
    static std::optional<std::filesystem::path> FindOnPath(const std::string& name,
                                                           const std::string& pathVariable);
};

}  // namespace qipan::platform
