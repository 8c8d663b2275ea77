// Protocol fuzzer of the Gomocup brain: random and mutated lines between
// valid ones, as a manager would send them. It fails on a crash (the
// sanitizers stop the test), a hang (a command plus the ABOUT after it not
// answered within 2 s of the brain's own move time), a move that is illegal
// or on an occupied point, or a refused command (ERROR or UNKNOWN) that
// changed the position. Budget and seed: tests/support/FuzzBudget.h.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "gomoku/brain/BrainProtocol.h"
#include "support/FuzzBudget.h"
#include "support/LineMutator.h"

namespace qipan::gomoku {
namespace {

// The longest a command may take: the move time the fuzzer gives the brain
// (INFO timeout_turn 200: 160 ms) and the 2 s every answer gets.
constexpr auto kAnswerTime = std::chrono::milliseconds(2000 + 200);

struct Snapshot {
    std::vector<std::pair<int, Color>> moves;
    Color side = kBlack;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const Board& board) {
    Snapshot s;
    for (int i = 0; i < board.MoveCount(); ++i) {
        s.moves.emplace_back(board.MoveAt(i), board.ColorAt(i));
    }
    s.side = board.SideToMove();
    return s;
}

std::string Upper(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string FirstWord(const std::string& line) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    return Upper(first);
}

class BrainFuzzer {
public:
    explicit BrainFuzzer(std::uint64_t seed) : rng_(seed), mutate_(rng_), brain_(in_, out_) {
        brain_.SetLevel(1);
        brain_.GetEngine().SetSeed(seed);
        Send("INFO timeout_turn 200");
    }

    std::string Step() {
        std::string line;
        std::string block;
        NextCommand(line, block);
        last_ = line;
        const Snapshot before = Take(brain_.GetEngine().Position());
        const auto start = std::chrono::steady_clock::now();
        const std::vector<std::string> replies = Send(line, block);
        const std::vector<std::string> about = Send("ABOUT");
        if (std::chrono::steady_clock::now() - start > kAnswerTime) {
            return "no answer within the time after '" + line + "'";
        }
        if (about.size() != 1 || about[0].rfind("name=", 0) != 0) {
            return "ABOUT unanswered after '" + line + "'";
        }
        if (FirstWord(line) == "INFO") {
            // The fuzzer keeps the brain's move time short whatever the line set.
            Send("INFO timeout_turn 200");
            Send("INFO time_left 0");
        }
        const Snapshot after = Take(brain_.GetEngine().Position());
        for (const std::string& r : replies) {
            refused_ += r.rfind("ERROR", 0) == 0 || r.rfind("UNKNOWN", 0) == 0 ? 1 : 0;
            if ((r.rfind("ERROR", 0) == 0 || r.rfind("UNKNOWN", 0) == 0) && !(after == before)) {
                return "'" + r + "' changed the position after '" + line + "'";
            }
            int x = -1;
            int y = -1;
            char comma = 0;
            std::istringstream point(r);
            if (point >> x >> comma >> y && comma == ',' && point.peek() == EOF) {
                ++moves_;
                if (std::string fault = CheckMove(x, y); !fault.empty()) {
                    return fault + " after '" + line + "'";
                }
            }
        }
        return "";
    }

    const std::string& Last() const { return last_; }
    int Moves() const { return moves_; }
    int Refused() const { return refused_; }

private:
    // Answers of one command, the MESSAGE lines left out. `block` is what
    // the brain reads after a BOARD (its stones and DONE).
    std::vector<std::string> Send(const std::string& line, const std::string& block = "") {
        in_.str(block);
        in_.clear();
        out_.str("");
        brain_.Handle(line);
        std::vector<std::string> replies;
        std::istringstream lines(out_.str());
        std::string reply;
        while (std::getline(lines, reply)) {
            if (reply.rfind("MESSAGE", 0) != 0) {
                replies.push_back(reply);
            }
        }
        return replies;
    }

    // The brain's move is the last stone, on a point that was empty and
    // legal for its colour.
    std::string CheckMove(int x, int y) {
        Board& board = brain_.GetEngine().Position();
        if (!OnBoard(x, y)) {
            return "move " + std::to_string(x) + "," + std::to_string(y) + " off the board";
        }
        const int cell = CellIndex(x, y);
        const int n = board.MoveCount();
        if (n == 0 || board.MoveAt(n - 1) != cell) {
            return "move " + std::to_string(x) + "," + std::to_string(y) + " is not on the board";
        }
        Board replay;
        replay.SetRenju(board.Renju());
        for (int i = 0; i + 1 < n; ++i) {
            if (!replay.Place(board.MoveAt(i), board.ColorAt(i))) {
                return "the history holds a point twice";
            }
        }
        if (!replay.IsEmptyCell(cell)) {
            return "move " + std::to_string(x) + "," + std::to_string(y) + " on an occupied point";
        }
        if (!replay.IsLegal(cell, board.ColorAt(n - 1))) {
            return "move " + std::to_string(x) + "," + std::to_string(y) + " is forbidden";
        }
        return "";
    }

    std::string RandomPoint() {
        return std::to_string(mutate_.Pick(15)) + "," + std::to_string(mutate_.Pick(15));
    }

    // A free point when there is one close by chance, else any point.
    std::string EmptyPoint() {
        const Board& board = brain_.GetEngine().Position();
        for (int tries = 0; tries < 20; ++tries) {
            const int x = static_cast<int>(mutate_.Pick(15));
            const int y = static_cast<int>(mutate_.Pick(15));
            if (board.IsEmptyCell(CellIndex(x, y))) {
                return std::to_string(x) + "," + std::to_string(y);
            }
        }
        return RandomPoint();
    }

    std::string LastStone() {
        const Board& board = brain_.GetEngine().Position();
        if (board.MoveCount() == 0) {
            return RandomPoint();
        }
        const int cell =
            board.MoveAt(board.MoveCount() - 1 -
                         static_cast<int>(mutate_.Pick(2) == 0 && board.MoveCount() > 1));
        return std::to_string(CellX(cell)) + "," + std::to_string(CellY(cell));
    }

    std::string BoardBlock() {
        std::string block;
        const std::size_t stones = mutate_.Pick(12);
        for (std::size_t i = 0; i < stones; ++i) {
            std::string stone = RandomPoint() + "," + std::to_string(1 + mutate_.Pick(2));
            if (mutate_.Pick(8) == 0) {
                stone = mutate_.Mutate(stone);
            }
            block += stone + "\n";
        }
        if (mutate_.Pick(10) != 0) {
            block += "DONE\n";
        }
        return block;
    }

    std::string ValidLine() {
        switch (mutate_.Pick(13)) {
            case 0:
                return "START 15";
            case 1:
                return "RESTART";
            case 2:
                return "BEGIN";
            case 3:
            case 4:
            case 5:
                return "TURN " + EmptyPoint();
            case 6:
                return "TURN " + RandomPoint();
            case 7:
                return "TAKEBACK " + LastStone();
            case 8:
                return "PLAY " + EmptyPoint();
            case 9:
            case 10:
                return "BOARD";
            case 11:
                return "INFO rule " + std::to_string(mutate_.Pick(2) * 4);
            default:
                return "RECTSTART 15,15";
        }
    }

    void NextCommand(std::string& line, std::string& block) {
        for (;;) {
            line = mutate_.Pick(3) == 0 ? ValidLine() : mutate_.Mutate(ValidLine());
            // BENCH is a fixed-depth measurement that takes as long as its
            // depth asks: a developer's command, not part of a game.
            if (FirstWord(line) != "BENCH") {
                break;
            }
        }
        block = FirstWord(line) == "BOARD" ? BoardBlock() : "";
    }

    std::mt19937_64 rng_;
    qipan::test::LineMutator mutate_;
    std::stringstream in_;
    std::ostringstream out_;
    BrainProtocol brain_;
    std::string last_;
    int moves_ = 0;
    int refused_ = 0;
};

TEST(BrainFuzz, HostileLinesGetAnswersAndKeepThePosition) {
    const qipan::test::FuzzBudget budget(400);
    BrainFuzzer fuzzer(budget.Seed());
    std::uint64_t tried = 0;
    std::string fault;
    while (fault.empty() && budget.More(tried)) {
        fault = fuzzer.Step();
        ++tried;
    }
    std::printf("BrainFuzz: seed %llu, %llu lines tried, %d moves played, %d refused\n",
                static_cast<unsigned long long>(budget.Seed()),
                static_cast<unsigned long long>(tried), fuzzer.Moves(), fuzzer.Refused());
    EXPECT_EQ(fault, "") << "seed " << budget.Seed() << ", line " << tried;
}

}  // namespace
}  // namespace qipan::gomoku
