// A Gomocup brain run as a child process, spoken to over pipes.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace qipan::gomoku::match {

class BrainProcess {
public:
    BrainProcess(const std::string& program, const std::vector<std::string>& args);
    ~BrainProcess();
    BrainProcess(const BrainProcess&) = delete;
    BrainProcess& operator=(const BrainProcess&) = delete;

    bool Running() const { return pid_ > 0; }
    bool Send(const std::string& line);
    // Next answer line that is not MESSAGE/DEBUG, within `timeoutMs`; false on
    // timeout or end of output. MESSAGE lines are kept in LastMessage().
    bool Receive(std::string& line, int timeoutMs);
    const std::string& LastMessage() const { return lastMessage_; }

private:
    bool ReadLine(std::string& line, int timeoutMs);

    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string buffer_;
    std::string lastMessage_;
};

}  // namespace qipan::gomoku::match
