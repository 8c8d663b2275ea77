// UCI front end of the Chinese chess engine (xiangqi dialect): positions as
// FEN with "w"/"b" to move, moves as coordinate text such as h2e2.
#pragma once

#include <atomic>
#include <iosfwd>
#include <mutex>
#include <string>
#include <thread>

#include "xiangqi/core/Game.h"
#include "xiangqi/core/Levels.h"
#include "xiangqi/core/OpeningBook.h"
#include "xiangqi/core/Search.h"

namespace xq {

class UciProtocol {
public:
    UciProtocol(std::istream& in, std::ostream& out);
    ~UciProtocol();
    // Reads commands until "quit" or the end of input.
    void run();
    // Handles one command line; false on "quit".
    bool handle(const std::string& line);

private:
    void setOption(const std::string& line);
    void setPosition(const std::string& args);
    void go(const std::string& args);
    void perft(int depth);
    void bench();
    void stopSearch();
    void send(const std::string& line);

    std::istream& in_;
    std::ostream& out_;
    std::mutex outMutex_;
    Game game_;
    Searcher searcher_;
    OpeningBook book_;
    std::mt19937 rng_;
    int level_ = 8;
    bool useBook_ = true;
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

}  // namespace xq
