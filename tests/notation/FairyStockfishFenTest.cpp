// The FENs written here, handed to fairy-stockfish (run as a referee when it
// is installed): it must read each one back as written and count the same
// legal moves. Skipped when the program is not there.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/notation/XqMoves.h"
#include "game/notation/XqPosition.h"

namespace qipan::notation {
namespace {

std::string FindReferee() {
    for (const char* path : {"/usr/games/fairy-stockfish", "/usr/bin/fairy-stockfish"}) {
        if (std::filesystem::exists(path)) {
            return path;
        }
    }
    return {};
}

// What the referee prints for each FEN, in order: its "Fen:" line and its
// count of legal moves. One run reads them all; each count belongs to the
// position set before its "go perft 1" (the referee copies the position when
// the count starts, and runs one count at a time), so the n-th of each kind
// belong together.
struct RefereeView {
    std::vector<std::string> fens;
    std::vector<std::string> nodes;
};

RefereeView AskReferee(const std::string& referee, const std::vector<std::string>& fens) {
    const std::filesystem::path output =
        std::filesystem::temp_directory_path() /
        ("qipan-referee-" + std::to_string(std::random_device{}()) + ".txt");
    {
        // The referee's name is one of the fixed paths above; the output
        // file's name is made here.
        const std::string command = referee + " > '" + output.string() + "' 2>&1";
        const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "w"), pclose);
        if (!pipe) {
            return {};
        }
        std::string commands = "setoption name UCI_Variant value xiangqi\n";
        for (const std::string& fen : fens) {
            commands += "position fen " + fen + "\nd\ngo perft 1\n";
        }
        commands += "quit\n";
        std::fputs(commands.c_str(), pipe.get());
    }
    RefereeView view;
    std::ifstream in(output);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.starts_with("Fen: ")) {
            view.fens.push_back(line.substr(5));
        } else if (line.starts_with("Nodes searched: ")) {
            view.nodes.push_back(line.substr(16));
        }
    }
    in.close();
    std::filesystem::remove(output);
    return view;
}

TEST(FairyStockfishFen, RandomPositionsAreAcceptedAsWritten) {
    const std::string referee = FindReferee();
    if (referee.empty()) {
        GTEST_SKIP() << "fairy-stockfish is not installed";
    }
    std::mt19937 random(1);
    std::vector<std::string> fens;
    std::vector<std::string> counts;
    for (int sample = 0; sample < 100; ++sample) {
        XqPosition position = XqPosition::Start();
        const std::size_t plies = std::uniform_int_distribution<std::size_t>(0, 120)(random);
        for (std::size_t ply = 0; ply < plies; ++ply) {
            const std::vector<XqMove> moves = LegalMoves(position);
            if (moves.empty()) {
                break;
            }
            position.Play(
                moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)]);
        }
        fens.push_back(position.Fen());
        counts.push_back(std::to_string(LegalMoves(position).size()));
    }
    const RefereeView view = AskReferee(referee, fens);
    EXPECT_EQ(view.fens, fens);
    EXPECT_EQ(view.nodes, counts);
}

}  // namespace
}  // namespace qipan::notation
