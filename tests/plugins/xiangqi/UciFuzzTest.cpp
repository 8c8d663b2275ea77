// Protocol fuzzer of the UCI front end: random and mutated lines between
// valid ones, driven as another program would drive qipan-xiangqi. It fails
// on a crash (the sanitizers stop the test), a hang ("isready" unanswered
// within 2 s), an illegal "bestmove", or a command that changed the position
// when it should not have (anything but a position or ucinewgame, and a
// refused position). Budget and seed: tests/support/FuzzBudget.h.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "support/FuzzBudget.h"
#include "support/LineMutator.h"
#include "uci/UciProtocol.h"
#include "xiangqi/core/Game.h"
#include "xiangqi/core/Notation.h"

namespace {

// Collects what the front end writes, line by line, from any thread.
class LineSink : public std::streambuf {
public:
    // The next line, waiting up to `timeout`; false when none came.
    bool Next(std::string& line, std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        if (!ready_.wait_for(lock, timeout, [this] { return !lines_.empty(); })) {
            return false;
        }
        line = std::move(lines_.front());
        lines_.pop_front();
        return true;
    }

protected:
    int overflow(int c) override {
        if (c != traits_type::eof()) {
            Put(static_cast<char>(c));
        }
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        for (std::streamsize i = 0; i < n; ++i) {
            Put(s[i]);
        }
        return n;
    }

private:
    void Put(char c) {
        std::lock_guard lock(mutex_);
        if (c == '\n') {
            lines_.push_back(std::move(partial_));
            partial_.clear();
            ready_.notify_all();
        } else {
            partial_ += c;
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::string> lines_;
    std::string partial_;
};

class UciFuzzer {
public:
    explicit UciFuzzer(std::uint64_t seed)
        : rng_(seed), mutate_(rng_), out_(&sink_), uci_(in_, out_) {}

    // One step: a line (valid, mutated or noise), then the checks. Returns a
    // fault, or "" when all is well.
    std::string Step() {
        const std::string line = NextLine();
        last_ = line;
        const std::string before = fen_;
        uci_.Handle(line);
        std::vector<std::string> answers;
        if (!Sync(answers)) {
            return "no readyok within 2 s after '" + line + "'";
        }
        bool refused = false;
        for (const std::string& a : answers) {
            if (a.rfind("bestmove ", 0) == 0) {
                if (std::string fault = CheckBestMove(a, answerFen_); !fault.empty()) {
                    return fault + " after '" + line + "'";
                }
            }
            if (a.rfind("info string", 0) == 0 && (a.find("position") != std::string::npos ||
                                                   a.find("bad fen") != std::string::npos ||
                                                   a.find("illegal move") != std::string::npos)) {
                refused = true;
            }
        }
        std::istringstream words(line);
        std::string command;
        words >> command;
        const bool mayMove = command == "position" || command == "ucinewgame";
        if (fen_ != before && (!mayMove || refused)) {
            return "the position changed from " + before + " to " + fen_ + " after '" + line + "'";
        }
        answerFen_ = fen_;
        return "";
    }

    const std::string& Last() const { return last_; }

    // Ends the running work; its answers are checked like the others.
    std::string Finish() {
        uci_.Handle("stop");
        std::vector<std::string> answers;
        if (!Sync(answers)) {
            return "no readyok after the final stop";
        }
        for (const std::string& a : answers) {
            if (a.rfind("bestmove ", 0) == 0) {
                if (std::string fault = CheckBestMove(a, answerFen_); !fault.empty()) {
                    return fault;
                }
            }
        }
        return "";
    }

private:
    // "isready" must come back at once, then "d" gives the position. Lines
    // before readyok are the command's answers (and those of running work).
    bool Sync(std::vector<std::string>& answers) {
        uci_.Handle("isready");
        std::string line;
        for (;;) {
            if (!sink_.Next(line, std::chrono::seconds(2))) {
                return false;
            }
            if (line == "readyok") {
                break;
            }
            answers.push_back(line);
        }
        uci_.Handle("d");
        for (;;) {
            if (!sink_.Next(line, std::chrono::seconds(2))) {
                return false;
            }
            // A search still running may answer meanwhile.
            if (line.rfind("info", 0) == 0 || line.rfind("bestmove", 0) == 0 || line.empty() ||
                line.find(": ") != std::string::npos || line.rfind("Nodes", 0) == 0 ||
                line.rfind("Time", 0) == 0) {
                answers.push_back(line);
                continue;
            }
            fen_ = line;
            return true;
        }
    }

    // The move must be legal where it was searched: the position of the
    // last "d" before it (the position changes only after a search ended).
    static std::string CheckBestMove(const std::string& answer, const std::string& fen) {
        qipan::xiangqi::Game game;
        if (!game.SetFen(fen)) {
            return "cannot read the position " + fen;
        }
        const std::string move = answer.substr(9);
        if (move == "(none)") {
            qipan::xiangqi::MoveList legal;
            qipan::xiangqi::Position pos = game.GetPosition();
            pos.GenerateLegal(legal);
            return legal.size == 0 ? "" : "bestmove (none) with legal moves in " + fen;
        }
        return game.Play(qipan::xiangqi::TextToMove(move)) ? ""
                                                           : "illegal " + answer + " in " + fen;
    }

    // A sequence of legal moves from the start, as UCI text.
    std::string RandomGame() {
        qipan::xiangqi::Game game;
        std::string moves;
        const std::size_t plies = mutate_.Pick(30);
        for (std::size_t i = 0; i < plies; ++i) {
            qipan::xiangqi::MoveList legal;
            qipan::xiangqi::Position pos = game.GetPosition();
            pos.GenerateLegal(legal);
            if (legal.size == 0) {
                break;
            }
            const qipan::xiangqi::Move m =
                legal[static_cast<int>(mutate_.Pick(static_cast<std::size_t>(legal.size)))];
            game.Play(m);
            moves += " " + qipan::xiangqi::MoveToText(m);
        }
        lastGameFen_ = game.GetPosition().Fen();
        return moves;
    }

    std::string ValidLine() {
        switch (mutate_.Pick(14)) {
            case 0:
                return "uci";
            case 1:
                return "ucinewgame";
            case 2:
                return "position startpos";
            case 3:
            case 4:
                return "position startpos moves" + RandomGame();
            case 5: {
                RandomGame();
                return "position fen " + lastGameFen_;
            }
            case 6:
                return "go depth " + std::to_string(1 + mutate_.Pick(3));
            case 7:
                return "go nodes " + std::to_string(100 + mutate_.Pick(3000));
            case 8:
                return "go movetime " + std::to_string(1 + mutate_.Pick(30));
            case 9:
                return "go perft " + std::to_string(1 + mutate_.Pick(3));
            case 10:
                return "stop";
            case 11:
                return "setoption name Hash value " + std::to_string(1 + mutate_.Pick(8));
            case 12:
                return "setoption name Level value " + std::to_string(1 + mutate_.Pick(8));
            default:
                return mutate_.Pick(2) == 0 ? "go infinite" : "bench";
        }
    }

    std::string NextLine() {
        for (;;) {
            const std::size_t kind = mutate_.Pick(3);
            std::string line = kind == 0 ? ValidLine() : mutate_.Mutate(ValidLine());
            // "quit" would end the session: the fuzzer keeps talking.
            std::istringstream words(line);
            std::string first;
            words >> first;
            if (first != "quit") {
                return line;
            }
        }
    }

    std::mt19937_64 rng_;
    qipan::test::LineMutator mutate_;
    LineSink sink_;
    std::istringstream in_;
    std::ostream out_;
    qipan::xiangqi::UciProtocol uci_;
    std::string fen_ = std::string(qipan::xiangqi::Position::kStartFen);
    std::string answerFen_ = std::string(qipan::xiangqi::Position::kStartFen);
    std::string lastGameFen_;
    std::string last_;
};

TEST(UciFuzz, HostileLinesGetAnswersAndKeepThePosition) {
    const qipan::test::FuzzBudget budget(400);
    UciFuzzer fuzzer(budget.Seed());
    std::uint64_t tried = 0;
    std::string fault;
    while (fault.empty() && budget.More(tried)) {
        fault = fuzzer.Step();
        ++tried;
    }
    if (fault.empty()) {
        fault = fuzzer.Finish();
    }
    std::printf("UciFuzz: seed %llu, %llu lines tried\n",
                static_cast<unsigned long long>(budget.Seed()),
                static_cast<unsigned long long>(tried));
    EXPECT_EQ(fault, "") << "seed " << budget.Seed() << ", line " << tried;
}

}  // namespace
