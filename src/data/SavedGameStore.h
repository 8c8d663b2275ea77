// SavedGameStore: the game in progress of each game kind (Gomoku, Chinese
// chess), kept in its own SQLite file of the data folder ("game.db") so that
// the game comes back after the program ends or is killed: how it was
// started (mode, strength, the player's colour, the Gomoku rule, a Chinese
// chess game's set-up start position) and every move made so far, in order,
// with the clocks after the newest move.
//
// Every change is one transaction: a new game replaces the old one's rows,
// each move adds its row and the clocks together, a take-back removes the
// moves taken back. A process killed at any moment leaves the file as of
// the last committed change, so at most the move being written is lost.
//
// What the store holds is checked when it is read: a game whose header or
// moves are out of range (an edited or foreign file) is dropped with a log
// line, never handed to the game. A damaged file or one from a newer version
// is set aside at open (SqliteFile), and the owner tells the player once.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frame/GameModel.h"
#include "app/frame/GameType.h"
#include "platform/prefs/SqliteFile.h"

namespace qipan {

// The clocks of the game screen, in seconds: the game's and each side's.
struct GameClocks {
    std::int32_t total = 0;
    std::int32_t left = 0;   // the side that moves first
    std::int32_t right = 0;  // the side that moves second
    bool operator==(const GameClocks&) const = default;
};

// One move: Gomoku (x, y) of the stone; Chinese chess the engine squares
// (from, to).
struct SavedMove {
    std::int32_t a = 0;
    std::int32_t b = 0;
    bool operator==(const SavedMove&) const = default;
};

// How a game was started.
struct SavedGameHeader {
    GameType type = GameType::Null;
    GameModel mode = GameModel::AI;
    // The strength item picked (the title of the game screen); 0 in a
    // two-player game.
    std::uint32_t level = 0;
    bool playerBlack = false;
    bool forbidden = false;
    // Chinese chess: the FEN of the position the game started from when it
    // was set up (a pasted or imported position played on); empty for the
    // opening position.
    std::string start;
    bool operator==(const SavedGameHeader&) const = default;
};

struct SavedGame {
    SavedGameHeader header;
    GameClocks clocks;
    std::vector<SavedMove> moves;
};

class SavedGameStore {
public:
    static constexpr const char* kFileName = "game.db";
    // 1: games from the opening only; 2: the start positions' table added
    // (a version 1 file opens as it is and gets the table).
    static constexpr std::int32_t kSchemaVersion = 2;
    // The longest start position text kept (a FEN is under 100 characters).
    static constexpr std::size_t kMaxStartLength = 120;
    // The most moves a game can have: a full Gomoku board; a Chinese chess
    // game ends by its move rules long before.
    static constexpr std::int32_t kMaxMoves = 1000;
    // The strength items of the computer games are 1..8.
    static constexpr std::uint32_t kMaxLevel = 8;

    explicit SavedGameStore(std::filesystem::path file,
                            platform::WallClock clock = platform::SystemWallClock());
    ~SavedGameStore();
    SavedGameStore(const SavedGameStore&) = delete;
    SavedGameStore& operator=(const SavedGameStore&) = delete;
    // The store in the process's data folder; in memory when there is none.
    static std::unique_ptr<SavedGameStore> OpenDefault();

    // A new game of that kind: the previous one (if any) is replaced.
    bool Begin(const SavedGameHeader& header);
    // The move numbered `ply` (from 1) and the clocks after it. Moves above
    // it (a line taken back and played otherwise) are replaced.
    bool AddMove(GameType type, std::int32_t ply, SavedMove move, GameClocks clocks);
    // Keeps the first `plies` moves (a take-back) and the clocks now.
    bool KeepMoves(GameType type, std::int32_t plies, GameClocks clocks);
    // The game ended or was abandoned.
    bool Clear(GameType type);

    // The game of that kind, checked; none when there is none, it has no
    // move yet, or what is stored is not a game (then it is cleared).
    std::optional<SavedGame> Load(GameType type);
    bool HasGame(GameType type) { return Load(type).has_value(); }

    const platform::SqliteFile& File() const { return *file_; }

private:
    struct Statements;

    // The statements go before the file they were prepared on.
    std::unique_ptr<platform::SqliteFile> file_;
    std::unique_ptr<Statements> statements_;
};

}  // namespace qipan
