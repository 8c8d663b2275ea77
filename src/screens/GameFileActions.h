// GameFileActions: the game-file buttons of the move list and the result
// screen. Export saves a game (Chinese chess as PGN; Gomoku as PSQ and as a
// plain move list) to the file the player picks in the desktop's file dialog
// or, without one, to the data folder's "games/" under a free name, and the
// hint names the file. Import opens a file picked there or, without a
// dialog, the newest game file of "games/"; Copy puts the game on the
// clipboard (Chinese chess: the FEN of the position; Gomoku: the move list)
// and Paste reads one from it (FEN or PGN; move list or PSQ). A game read
// opens in the move list's replay (MoveListUI with the record); a text that
// is not one is refused with a hint naming the line and what was wrong, and
// the game in play is never touched.
//
// The file dialog blocks until the player answers, so it runs on a worker
// and its answer comes back on the main thread; one dialog at a time.
// Ownership: a member of the screen that offers the buttons.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/GameFiles.h"
#include "game/GameRecord.h"

namespace qipan {

namespace platform {
class Scene;
}  // namespace platform

class GameFileActions {
public:
    // String rows of the hints.
    static constexpr std::uint32_t kSaved = 440;
    static constexpr std::uint32_t kNotSaved = 441;
    static constexpr std::uint32_t kRefused = 442;
    static constexpr std::uint32_t kCopied = 443;
    static constexpr std::uint32_t kClipboardEmpty = 444;
    static constexpr std::uint32_t kNothingToImport = 445;
    static constexpr std::uint32_t kImported = 446;
    static constexpr std::uint32_t kUnreadable = 451;

    void Export(const GameRecord& record, platform::Scene* scene);
    void Import(GameType type, platform::Scene* scene);
    // `ply`: the moves of the position copied (Chinese chess).
    void Copy(const GameRecord& record, std::size_t ply, platform::Scene* scene);
    void Paste(GameType type, platform::Scene* scene);

    // Reads and opens the game file `file` (an import's last step).
    static void OpenFile(const std::filesystem::path& file, GameType type);
    // Writes every kind of `record` beside `file` (its extension picks the
    // kind; a name without one gets the main kind's); the hint names what was
    // written.
    static void SaveFile(const GameRecord& record, std::filesystem::path file);

    // String row `id` with "{0}", "{1}"... filled in.
    static std::string Format(std::uint32_t id, const std::vector<std::string>& args);
    // A path as the hint shows it: inside the data folder relative to it.
    static std::string Shown(const std::filesystem::path& file);

private:
    // An answer of the file dialog is awaited.
    std::shared_ptr<bool> dialogOpen_ = std::make_shared<bool>(false);
};

}  // namespace qipan
