/*
 * Starts a brain with its standard input and output tied to two pipes and exchanges text lines
 * with it. A failed start does not throw: the process id stays unset and callers find out through
 * Running. Incoming bytes gather in one buffer, from which complete lines are cut and then
 * filtered for comments. The destructor ends the child and reaps it.
 */
#include "BrainProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

extern char** environ;

namespace qipan::gomoku::match {

BrainProcess::BrainProcess(const std::string& program, const std::vector<std::string>& args) {
    int in[2];
    int out[2];
    if (pipe(in) != 0) {
        return;
    }
    if (pipe(out) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // The child must not keep the parent's ends: holding the writing end of its own input would
    // stop it from ever seeing end of file there.
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> storage;
    storage.push_back(program);
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // Pointers are taken only after storage is complete, since a later push_back could move the
    // strings. Storage has to live until the spawn call returns.
    for (std::string& s : storage) {
        argv.push_back(s.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        pid_ = pid;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends. With out[1] still open here, reading would not report end
    // of file after the child exits.
    close(in[0]);
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
    // Writing to a brain that has exited would otherwise kill this whole process; now write fails
    // and Send returns false.
    std::signal(SIGPIPE, SIG_IGN);
}

BrainProcess::~BrainProcess() {
    if (pid_ > 0) {
        Send("END");
        close(toChild_);
        toChild_ = -1;
        // Give the brain a moment to leave, then make sure it is gone.
        for (int i = 0; i < 50; ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                break;
            }
            usleep(10000);
        }
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    if (toChild_ >= 0) {
        close(toChild_);
    }
    if (fromChild_ >= 0) {
        close(fromChild_);
    }
}

bool BrainProcess::Send(const std::string& line) {
    if (toChild_ < 0) {
        return false;
    }
    const std::string text = line + "\n";
    std::size_t done = 0;
    // A pipe may accept only part of the text, so writing goes on from where it stopped.
    while (done < text.size()) {
        const ssize_t n = write(toChild_, text.data() + done, text.size() - done);
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool BrainProcess::ReadLine(std::string& line, int timeoutMs) {
    // A fixed deadline keeps output that trickles in without a newline from extending the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const std::size_t eol = buffer_.find('\n');
        if (eol != std::string::npos) {
            line = buffer_.substr(0, eol);
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            // One read can bring several lines; the rest stays buffered for the next call.
            // Buffered lines are returned before the deadline is looked at.
            buffer_.erase(0, eol + 1);
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0 || fromChild_ < 0) {
            return false;
        }
        pollfd fd{fromChild_, POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(left)) <= 0) {
            return false;
        }
        char chunk[4096];
        const ssize_t n = read(fromChild_, chunk, sizeof chunk);
        if (n <= 0) {
            return false;
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

bool BrainProcess::Receive(std::string& line, int timeoutMs) {
    for (;;) {
        if (!ReadLine(line, timeoutMs)) {
            return false;
        }
        if (line.rfind("MESSAGE", 0) == 0) {
            lastMessage_ = line;
            continue;
        }
        if (line.rfind("DEBUG", 0) == 0) {
            continue;
        }
        return true;
    }
}

}  // namespace qipan::gomoku::match
