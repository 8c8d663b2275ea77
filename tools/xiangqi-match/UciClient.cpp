/*
 * Starts a program with its standard input and output tied to two pipes and exchanges text lines
 * with it. If the setup fails, pid_ stays -1, which turns Send and the destructor into no-ops.
 * WaitFor draws its lines from ReadLine, which keeps whatever follows a newline in buffer_, so one
 * read can serve several lines.
 */
#include "UciClient.h"

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace qipan::xiangqi::match {

UciClient::UciClient(const std::vector<std::string>& command) {
    int in[2];
    int out[2];
    if (command.empty() || pipe(in) != 0) {
        return;
    }
    if (pipe(out) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    std::vector<char*> argv;
    for (const auto& a : command) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    // execvp finds the end of the argument list by this null pointer.
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        close(in[0]);
        close(in[1]);
        close(out[0]);
        close(out[1]);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails; _exit leaves without running the exit handlers copied
        // from the parent.
        _exit(127);
    }
    // The parent must drop the child's ends: while it held out[1] itself, read could not report
    // end of input.
    close(in[0]);
    close(out[1]);
    if (pid < 0) {
        close(in[1]);
        close(out[0]);
        return;
    }
    pid_ = pid;
    toChild_ = in[1];
    fromChild_ = out[0];
}

UciClient::~UciClient() {
    if (pid_ <= 0) {
        return;
    }
    Send("quit");
    close(toChild_);
    close(fromChild_);
    int status = 0;
    // Allows about a second (50 waits of 20 ms) for a willing exit before the kill. Either way
    // waitpid collects the child, so no zombie remains.
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            return;
        }
        usleep(20000);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
}

void UciClient::Send(const std::string& line) {
    if (pid_ <= 0) {
        return;
    }
    const std::string text = line + "\n";
    std::size_t done = 0;
    while (done < text.size()) {
        // write may take only part of the text, so the loop continues from done.
        const ssize_t n = write(toChild_, text.data() + done, text.size() - done);
        if (n <= 0) {
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

bool UciClient::ReadLine(std::string& line) {
    while (true) {
        const auto nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            line = buffer_.substr(0, nl);
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            buffer_.erase(0, nl + 1);
            return true;
        }
        char chunk[4096];
        const ssize_t n = read(fromChild_, chunk, sizeof chunk);
        if (n <= 0) {
            return false;
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

std::string UciClient::WaitFor(const std::string& prefix,
                               const std::function<void(const std::string&)>& onLine) {
    std::string line;
    while (ReadLine(line)) {
        if (line.rfind(prefix, 0) == 0) {
            return line;
        }
        if (onLine) {
            onLine(line);
        }
    }
    return "";
}

}  // namespace qipan::xiangqi::match
