// GameFileFaultText: the words of a refused game file in the player's
// language: each fault a reader reports and each way a file could not be
// read or written has a row of the string table, filled with the words the
// fault quotes (a move, a tag, a point). The hints of GameFileActions put
// them after the line number, so the whole hint reads in one language.
#pragma once

#include <cstdint>
#include <string>

#include "game/GameFileStore.h"
#include "game/notation/GameFileError.h"

namespace qipan {

// The string row of a fault, and of a file failure.
std::uint32_t FaultStringId(notation::GameFileFault fault);
std::uint32_t FailureStringId(GameFileStore::Failure::Kind kind);

// The fault with its words, in the language in use.
std::string FaultText(const notation::GameFileError& error);
// The failure in the language in use (a system failure quotes the system's
// words).
std::string FailureText(const GameFileStore::Failure& failure);

}  // namespace qipan
