// GameFiles: a game's record as the files and clipboard texts other
// programs read, and back: Chinese chess as PGN with the xiangqi
// conventions (its result worked out from the final position: a side left
// without a legal move has lost) or as a FEN; Gomoku as a PSQ file or a plain
// move list. Reading takes what the player may hand in (a file or a pasted
// text) and tells the kinds apart by their content; a text that is none of
// them is refused with its line and what was wrong, and nothing is changed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/GameRecord.h"
#include "game/notation/GameFileError.h"

namespace qipan {

enum class GameFileKind { Pgn, Fen, Psq, MoveList };

// The file kinds a game is saved as (the first is the main one) and the
// extension of each ("pgn", "psq", "txt").
std::vector<GameFileKind> FileKindsOf(GameType type);
const char* ExtensionOf(GameFileKind kind);

std::string WriteGameFile(const GameRecord& record, GameFileKind kind);

// A game of `type` from a file's or the clipboard's text. `extension` (no
// dot, any case; empty for the clipboard) decides between the kinds where
// the content does not.
notation::GameFileRead<GameRecord> ReadGameFile(std::string_view text, GameType type,
                                                std::string_view extension);

// "1-0" (Red won), "0-1" or "*": the result the final position shows.
std::string XqResultOf(const GameRecord& record);

}  // namespace qipan
