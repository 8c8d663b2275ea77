// ChildProgram: the built qipan program run as a child process, for tests of
// what the program does as a whole: its exit status, its standard output and
// error, and how it ends on a signal.
//
// ProgramHome makes a home of its own for the program: bin/qipan (a hard
// link, or a copy), lib/ (the build's engine libraries) and assets/, a tree
// of real folders whose files link to the build's assets, so that a test can
// put a damaged file in the place of one of them without touching the build.
// The program finds its assets and engines beside its own folder.
//
// A child may be started in a mount namespace of its own (PrivateMounts),
// where the test may mount a small or read-only file system that vanishes
// with the child; Start reports when the machine does not allow that.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace qipan::test {

inline std::filesystem::path BuildFolder() {
    const char* build = std::getenv("QIPAN_BUILD_DIR");
#ifdef QIPAN_TEST_BUILD_DIR
    if (build == nullptr) {
        build = QIPAN_TEST_BUILD_DIR;
    }
#endif
    return std::filesystem::path(build != nullptr ? build : "build");
}

class ProgramHome {
public:
    ProgramHome() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qipan-home-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        root_ = pattern;
        const std::filesystem::path build = BuildFolder();
        std::error_code ec;
        std::filesystem::create_directories(root_ / "bin");
        std::filesystem::create_hard_link(build / "bin/qipan", Program(), ec);
        if (ec) {
            std::filesystem::copy_file(build / "bin/qipan", Program(), ec);
        }
        std::filesystem::create_directory_symlink(std::filesystem::absolute(build / "lib"),
                                                  root_ / "lib", ec);
        const std::filesystem::path assets = std::filesystem::absolute(build / "assets");
        std::filesystem::create_directories(root_ / "assets", ec);
        for (auto it = std::filesystem::recursive_directory_iterator(assets, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            const std::filesystem::path target =
                root_ / "assets" / std::filesystem::relative(it->path(), assets);
            if (it->is_directory()) {
                std::filesystem::create_directories(target, ec);
            } else {
                std::filesystem::create_symlink(it->path(), target, ec);
            }
        }
    }
    ~ProgramHome() {
        std::error_code ignored;
        if (!root_.empty()) {
            std::filesystem::remove_all(root_, ignored);
        }
    }
    ProgramHome(const ProgramHome&) = delete;
    ProgramHome& operator=(const ProgramHome&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path Program() const { return root_ / "bin/qipan"; }
    std::filesystem::path Assets() const { return root_ / "assets"; }
    std::filesystem::path Data() const { return root_ / "data"; }

    // The build's bytes of an asset file ("Prefabs/UI/StartUI.json").
    std::string BuiltAsset(const std::string& file) const {
        std::ifstream in(BuildFolder() / "assets" / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Puts `bytes` in the place of an asset file.
    void ReplaceAsset(const std::string& file, const std::string& bytes) const {
        std::filesystem::remove(Assets() / file);
        std::ofstream(Assets() / file, std::ios::binary) << bytes;
    }
    void RemoveAsset(const std::string& file) const { std::filesystem::remove(Assets() / file); }

    // Writes a text file under the home and returns its path.
    std::filesystem::path WriteFile(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = root_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path root_;
};

struct ChildResult {
    int exitCode = -1;  // -1 when it did not exit by itself
    int signal = 0;     // the signal that killed it, 0 when none did
    std::string out;
    std::string err;
};

class ChildProgram {
public:
    // Work done in the child before the program starts (in a private mount
    // namespace when asked for); false makes the child exit with 125.
    using ChildSetup = std::function<bool()>;

    ChildProgram(const std::filesystem::path& program, std::vector<std::string> args,
                 std::map<std::string, std::string> environment = {}, bool privateMounts = false,
                 ChildSetup setup = {}) {
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry(*e);
            if (environment.count(entry.substr(0, entry.find('='))) == 0) {
                env.push_back(entry);
            }
        }
        for (const auto& [name, value] : environment) {
            env.push_back(name + "=" + value);
        }
        args.insert(args.begin(), program.string());
        int outPipe[2];
        int errPipe[2];
        if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(outPipe[1], STDOUT_FILENO);
            dup2(errPipe[1], STDERR_FILENO);
            if (privateMounts &&
                (unshare(CLONE_NEWNS) != 0 ||
                 mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)) {
                _exit(kNoPrivateMounts);
            }
            if (setup && !setup()) {
                _exit(kSetupFailed);
            }
            std::vector<char*> argv;
            for (std::string& a : args) {
                argv.push_back(a.data());
            }
            argv.push_back(nullptr);
            std::vector<char*> envp;
            for (std::string& e : env) {
                envp.push_back(e.data());
            }
            envp.push_back(nullptr);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        close(outPipe[1]);
        close(errPipe[1]);
        fds_[0] = outPipe[0];
        fds_[1] = errPipe[0];
    }
    ~ChildProgram() {
        if (pid_ > 0 && !done_) {
            kill(pid_, SIGKILL);
            Wait(5);
        }
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    static constexpr int kNoPrivateMounts = 124;
    static constexpr int kSetupFailed = 125;

    bool Started() const { return pid_ > 0; }

    // Reads the child's output until `ready` holds (given what it wrote so
    // far) or `seconds` pass; true when it held.
    bool WaitUntil(const std::function<bool(const ChildResult&)>& ready, int seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!ready(result_)) {
            if (std::chrono::steady_clock::now() >= deadline || !Read(100)) {
                return ready(result_);
            }
        }
        return true;
    }

    void Signal(int number) const {
        if (pid_ > 0 && !done_) {
            kill(pid_, number);
        }
    }

    // Collects the rest of the output and the exit; kills the child after
    // `seconds`.
    ChildResult Wait(int seconds) {
        if (pid_ <= 0 || done_) {
            return result_;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (fds_[0] >= 0 || fds_[1] >= 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                kill(pid_, SIGKILL);
                break;
            }
            Read(200);
        }
        for (int& fd : fds_) {
            if (fd >= 0) {
                close(fd);
                fd = -1;
            }
        }
        int status = 0;
        waitpid(pid_, &status, 0);
        done_ = true;
        if (WIFEXITED(status)) {
            result_.exitCode = WEXITSTATUS(status);
        } else if (WIFSIGNALED(status)) {
            result_.signal = WTERMSIG(status);
        }
        return result_;
    }

private:
    // One poll of both pipes; false when both are closed.
    bool Read(int milliseconds) {
        pollfd polls[2] = {{fds_[0], POLLIN, 0}, {fds_[1], POLLIN, 0}};
        if (fds_[0] < 0 && fds_[1] < 0) {
            return false;
        }
        if (poll(polls, 2, milliseconds) <= 0) {
            return true;
        }
        std::string* sinks[2] = {&result_.out, &result_.err};
        for (int i = 0; i < 2; ++i) {
            if (fds_[i] >= 0 && (polls[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
                char buffer[4096];
                const ssize_t n = read(fds_[i], buffer, sizeof buffer);
                if (n > 0) {
                    sinks[i]->append(buffer, static_cast<std::size_t>(n));
                } else {
                    close(fds_[i]);
                    fds_[i] = -1;
                }
            }
        }
        return true;
    }

    pid_t pid_ = -1;
    int fds_[2] = {-1, -1};
    bool done_ = false;
    ChildResult result_;
};

}  // namespace qipan::test
