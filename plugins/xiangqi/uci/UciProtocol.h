// UCI front end of the Chinese chess engine (xiangqi dialect): positions as
// FEN with "w"/"b" to move, moves as coordinate text such as h2e2.
//
// Searches, perft and bench run on a worker thread, so the command thread
// keeps answering ("isready" at once) and "stop" ends any of them. A command
// that is refused says why in an "info string" and leaves the position and
// the options as they were.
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

namespace qipan::xiangqi {

class UciProtocol {
public:
    UciProtocol(std::istream& in, std::ostream& out);
    ~UciProtocol();
    // Reads commands until "quit" or the end of input.
    void Run();
    // Handles one command line; false on "quit".
    bool Handle(const std::string& line);

private:
    void SetOption(const std::string& line);
    void SetPosition(const std::string& args);
    void Go(const std::string& args);
    void Perft(int depth);
    void Bench();
    // Ends the running work (search, perft or bench) and waits for it.
    void StopSearch();
    // Waits for the running work without stopping it.
    void FinishWork();
    // Perft with the stop flag looked at between subtrees.
    std::uint64_t PerftStoppable(Position& pos, int depth);
    void Send(const std::string& line);

    std::istream& in_;
    std::ostream& out_;
    std::mutex outMutex_;
    Game game_;
    Searcher searcher_;
    OpeningBook book_;
    std::mt19937 rng_;
    int level_ = 8;
    int hashMegabytes_ = 16;
    bool useBook_ = true;
    // The worker runs perft or bench (finished at the end of the input),
    // not a search (stopped there).
    bool workIsFinite_ = false;
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

}  // namespace qipan::xiangqi
