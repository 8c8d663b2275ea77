// The scenario commands that keep the game's state in a file of the data
// folder and compare with it, across runs on the same folder:
//   save-board FILE          appends the board (one line per row, as
//                            log-board writes it), the side to move, the
//                            mode, strength, the player's side, the Gomoku
//                            rule and whether a take-back is possible
//   expect-board FILE N      the game now is the N-th state saved (from 1;
//                            "last" for the newest); a difference names the
//                            first line that differs
// FILE is a relative path inside the data folder, as for write-data.
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

#include "app/frame/GlobalConst.h"
#include "automation/ScenarioRunner.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "game/GameLogic.h"
#include "platform/system/DataFolder.h"

namespace qipan {

namespace {

// ExpectBoard cuts the file at lines equal to this, so no line that GameState produces may ever be
// exactly this text.
constexpr const char* kEnd = "--";

// Resolves the first word against the data folder and gives nothing when it is missing, absolute
// or climbs with "..". The number of words is left to the callers, since save-board takes one and
// expect-board two.
std::optional<std::filesystem::path> StateFile(const std::vector<std::string>& words) {
    if (words.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path relative(words[0]);
    // Joining an absolute path with operator/ would discard the data folder and give that path
    // itself.
    if (relative.is_absolute()) {
        return std::nullopt;
    }
    // Whole path parts are compared, so "a/../b" is refused while a name such as "a..b" passes.
    for (const auto& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    return platform::DataFolder::Path() / relative;
}

}  // namespace

// The order and wording of these lines are the file format: change either and states saved earlier
// no longer match. An empty result means that there is no game, which SaveBoard refuses and
// ExpectBoard reports as a difference.
std::vector<std::string> ScenarioRunner::GameState() {
    std::vector<std::string> lines;
    GameDrawManager* board = GameDrawManager::Instance();
    GameLogic* logic = GameLogic::Instance();
    if (board == nullptr || logic == nullptr) {
        return lines;
    }
    for (int y = 0; y < GlobalConst::GLOBAL_MAP_HIGHT; ++y) {
        std::string row;
        for (int x = 0; x < GlobalConst::GLOBAL_MAP_WIDTH; ++x) {
            const LevelTile* cell = board->GetLevelTileByIndex(platform::Vector2Int{x, y});
            const std::string what = cell != nullptr ? CellContent(*cell) : "none";
            // Three cells that are empty, empty and missing give the row ". . none".
            row += (x == 0 ? "" : " ") + (what == "empty" ? std::string(".") : what);
        }
        lines.push_back(row);
    }
    const ChessType turn = logic->CurChessTurn();
    lines.push_back(std::string("turn ") + (turn == ChessType::Black   ? "black"
                                            : turn == ChessType::White ? "white"
                                                                       : "nobody"));
    // Any mode other than the three tested here is written as "network".
    const GameModel mode = logic->GameModel();
    lines.push_back(std::string("mode ") + (mode == GameModel::AI       ? "computer"
                                            : mode == GameModel::Double ? "two players"
                                            : mode == GameModel::Level  ? "puzzle"
                                                                        : "network"));
    lines.push_back("strength " + std::to_string(logic->ModelLevelIndex()) + " (item " +
                    std::to_string(logic->TitleIndex()) + ")");
    lines.push_back(std::string("player ") +
                    (logic->PlayerChess() == ChessType::Black ? "first" : "second"));
    // Without an AI object the rule counts as free.
    const bool forbidden = logic->AI() != nullptr && logic->AI()->isForbiden;
    lines.push_back(std::string("rule ") + (forbidden ? "forbidden moves" : "free"));
    lines.push_back("take-back " + std::string(logic->CanTakeBack() ? "possible" : "none"));
    return lines;
}

std::optional<std::string> ScenarioRunner::SaveBoard(const ScenarioCommand& command) {
    const std::optional<std::filesystem::path> path = StateFile(command.words);
    if (!path || command.words.size() != 1) {
        return "expected a file inside the data folder";
    }
    const std::vector<std::string> lines = GameState();
    if (lines.empty()) {
        return "no game";
    }
    std::error_code ec;
    // The error code is not looked at: if the folder cannot be made, opening the file fails too
    // and the stream test after the writes reports it.
    std::filesystem::create_directories(path->parent_path(), ec);
    // Appending keeps the numbers of earlier states valid, so state 1 stays the oldest.
    std::ofstream out(*path, std::ios::binary | std::ios::app);
    for (const std::string& line : lines) {
        out << line << '\n';
    }
    // Written last, because ExpectBoard counts a state only once its end line is there.
    out << kEnd << '\n';
    if (!out) {
        return "cannot write " + path->string();
    }
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::ExpectBoard(const ScenarioCommand& command) {
    const std::optional<std::filesystem::path> path = StateFile(command.words);
    if (!path || command.words.size() != 2) {
        return "expected a file inside the data folder and a state number or last";
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        return "no such file";
    }
    // The last element is always the state still being read, and each end line opens a new one. A
    // file of two states thus gives three elements, the third empty.
    std::vector<std::vector<std::string>> states(1);
    for (std::string line; std::getline(in, line);) {
        if (line == kEnd) {
            states.emplace_back();
        } else {
            states.back().push_back(line);
        }
    }
    // Drops whatever follows the last end line: nothing in a complete file, or a state that was
    // cut short.
    states.pop_back();
    // Serves "last" as it stands; a file without a complete state leaves 0 here, which is caught
    // before the lookup.
    std::size_t index = states.size();
    if (command.words[1] != "last") {
        const std::string& word = command.words[1];
        std::size_t n = 0;
        // The whole word must be a number from 1 to the count of states, so "2x", "0" and "-1" all
        // fail and index - 1 stays in range.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), n);
        if (error != std::errc() || end != word.data() + word.size() || n < 1 ||
            n > states.size()) {
            return "the file holds " + std::to_string(states.size()) + " states";
        }
        index = n;
    }
    if (index == 0) {
        return "the file holds no state";
    }
    const std::vector<std::string>& wanted = states[index - 1];
    const std::vector<std::string> actual = GameState();
    // Runs to the longer of the two lists, so a surplus line on either side is a difference
    // against "(nothing)".
    for (std::size_t i = 0; i < std::max(wanted.size(), actual.size()); ++i) {
        const std::string a = i < actual.size() ? actual[i] : "(nothing)";
        const std::string w = i < wanted.size() ? wanted[i] : "(nothing)";
        if (a != w) {
            return "line " + std::to_string(i + 1) + " of state " + std::to_string(index) +
                   " is \"" + w + "\" but the game has \"" + a + "\"";
        }
    }
    return std::nullopt;
}

}  // namespace qipan
