/*
 * Starts a program with fork and execve and gathers what it prints. The environment and arguments
 * are built first, then the child's output and error streams are read through two pipes until both
 * end or the deadline passes, and last the child is reaped and its status turned into an exit
 * code.
 */
#include "ProgramRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace qipan::platform::testing {

// The environment variable wins over the path compiled in; with neither, the path is relative to
// the working directory.
std::filesystem::path QipanProgram() {
    const char* build = std::getenv("QIPAN_BUILD_DIR");
#ifdef QIPAN_TEST_BUILD_DIR
    if (build == nullptr) {
        build = QIPAN_TEST_BUILD_DIR;
    }
#endif
    return std::filesystem::path(build != nullptr ? build : "build") / "bin" / "qipan";
}

ProgramResult RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& unset,
                         const std::map<std::string, std::string>& set, int timeoutSeconds) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        // Only the first equals sign ends the name, as values may contain more.
        const std::string name = entry.substr(0, entry.find('='));
        // Names in set are left out here so that they appear once; a name in both lists ends up
        // set.
        if (std::find(unset.begin(), unset.end(), name) == unset.end() && set.count(name) == 0) {
            env.push_back(entry);
        }
    }
    for (const auto& [name, value] : set) {
        env.push_back(name + "=" + value);
    }
    // These pointers refer into env's strings, so env must not change before execve. The same
    // holds for argStore and argv.
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    std::string programText = program.string();
    std::vector<std::string> argStore{programText};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStore) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    ProgramResult result;
    int outPipe[2];
    int errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) {
        return result;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        close(outPipe[0]);
        close(errPipe[0]);
        close(outPipe[1]);
        close(errPipe[1]);
        // Returns only on failure. _exit then skips the exit handlers and buffered output copied
        // from the parent.
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    // While the parent held a write end, the pipe would never report its end.
    close(outPipe[1]);
    close(errPipe[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    // Both pipes are watched together, since a child blocked on a full pipe could not finish the
    // other.
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    bool killed = false;
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            kill(pid, SIGKILL);
            killed = true;
            break;
        }
        // The one second cap also keeps the value within int.
        if (poll(fds, 2, static_cast<int>(std::min<long long>(left, 1000))) < 0) {
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // A pipe closed without data may report POLLHUP alone; the read then returns 0 and
            // ends that stream.
            if (fds[i].fd >= 0 && (fds[i].revents & (POLLIN | POLLHUP)) != 0) {
                char buffer[4096];
                const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
                if (n > 0) {
                    sinks[i]->append(buffer, static_cast<std::size_t>(n));
                } else {
                    close(fds[i].fd);
                    // poll ignores negative descriptors.
                    fds[i].fd = -1;
                    --open;
                }
            }
        }
    }
    for (pollfd& fd : fds) {
        if (fd.fd >= 0) {
            close(fd.fd);
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal keeps the exit code -1.
    if (!killed && WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    return result;
}

}  // namespace qipan::platform::testing
