/*
 * Starts a program with posix_spawn, reads its standard output through a pipe until end of file,
 * then reaps it and reports its exit status. Run holds all its state in locals, and its order
 * matters: spawn, close the parent's write end, drain, wait. FindOnPath is independent of it and
 * turns a bare name into the absolute path that Run expects.
 */
#include "platform/system/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <sstream>

extern char** environ;

namespace qipan::platform {

namespace {

constexpr std::size_t kMaxOutput = 1U << 20U;

}  // namespace

ChildResult ChildProcess::Run(const std::filesystem::path& program,
                              const std::vector<std::string>& args) {
    ChildResult result;
    std::array<int, 2> pipeEnds{-1, -1};
    // Close-on-exec keeps both pipe ends out of the started program; the copy that dup2 makes on
    // descriptor 1 does not carry the flag.
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0) {
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    std::vector<std::string> argvText;
    argvText.push_back(program.filename().string());
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(argvText.size() + 1);
    // Pointers are taken only once argvText is complete, since a later push_back could move the
    // strings. The array must end with a null pointer.
    for (std::string& arg : argvText) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    pid_t child = -1;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, the read loop below would never see end of file.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return result;
    }
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t n = read(pipeEnds[0], buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        // Past the cap the loop keeps reading and drops the bytes; otherwise the child could block
        // on a full pipe and never end.
        if (result.output.size() < kMaxOutput) {
            result.output.append(buffer.data(), static_cast<std::size_t>(n));
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    // Waiting comes after draining for the same reason, and a wait interrupted by a signal is
    // repeated.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal has no exit status, so exitCode stays -1.
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    return result;
}

std::optional<std::filesystem::path> ChildProcess::FindOnPath(const std::string& name,
                                                              const std::string& pathVariable) {
    std::stringstream folders(pathVariable);
    std::string folder;
    // Folders are tried in the order listed and the first match wins.
    while (std::getline(folders, folder, ':')) {
        if (folder.empty() || folder.front() != '/') {
            continue;  // a relative PATH entry would depend on the working folder
        }
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace qipan::platform
