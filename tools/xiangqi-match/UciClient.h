// A UCI engine run as a child process, spoken to line by line over pipes.
#pragma once

#include <sys/types.h>
#include <functional>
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
    // Reads lines until one starts with prefix; returns it ("" at end of
    // input). Every line read before it is passed to onLine, if given.
    std::string WaitFor(const std::string& prefix,
                        const std::function<void(const std::string&)>& onLine = {});

private:
    bool ReadLine(std::string& line);

    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string buffer_;
};

}  // namespace qipan::xiangqi::match
