// The Gomocup brain protocol over text streams: the manager sends commands
// (START, BEGIN, TURN, BOARD ... DONE, INFO, RESTART, TAKEBACK, END, ABOUT),
// the brain answers with moves "x,y" and acknowledgements. A command that
// cannot apply (before START, on an empty or occupied point, a malformed
// BOARD) is answered with "ERROR ..." and leaves the position as it was.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "gomoku/core/Engine.h"

namespace qipan::gomoku {

class BrainProtocol {
public:
    BrainProtocol(std::istream& in, std::ostream& out);

    // Reads and answers commands until END or the end of the input.
    void Run();
    // Answers one command line; false after END.
    bool Handle(const std::string& line);

    Engine& GetEngine() { return *engine_; }
    void SetLevel(int level) { engine_->SetLevel(level); }

private:
    void Reply(const std::string& text);
    void Error(const std::string& text);
    void PlayOwnMove();
    bool ParsePoint(const std::string& text, int& x, int& y) const;
    void HandleInfo(const std::string& key, const std::string& value);
    void ReadBoard();
    // Reads the lines of a refused BOARD up to its DONE.
    void SkipBoard();
    // False when the point holds no stone.
    bool RemoveStone(int x, int y);
    int MoveTimeMs() const;
    void Bench(int depth);

    std::istream& in_;
    std::ostream& out_;
    std::unique_ptr<Engine> engine_;
    bool started_ = false;
    int64_t turnTimeoutMs_ = 0;  // 0: none given
    int64_t timeLeftMs_ = 0;     // 0: none given
    int64_t matchTimeoutMs_ = 0;
};

}  // namespace qipan::gomoku
