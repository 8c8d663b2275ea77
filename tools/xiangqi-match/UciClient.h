// A UCI engine run as a child process, spoken to line by line over pipes.
#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

namespace qipan::xiangqi::match {

class UciClient {
public:
    // command: program path and arguments.
    explicit UciClient(const std::vector<std::string>& command);
    ~UciClient();
    UciClient(const UciClient&) = delete;
    UciClient& operator=(const UciClient&) = delete;

    bool Ok() const { return pid_ > 0; }
    void Send(const std::string& line);
    // Reads lines until one starts with prefix; returns it ("" at end of input).
    std::string WaitFor(const std::string& prefix);

private:
    bool ReadLine(std::string& line);

    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string buffer_;
};

}  // namespace qipan::xiangqi::match
