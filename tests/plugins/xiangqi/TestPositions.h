// Helpers shared by the Chinese chess tests.
#pragma once

#include <string>
#include <vector>

#include "xiangqi/core/Game.h"
#include "xiangqi/core/Notation.h"

namespace xqtest {

// The same position seen from the other side: board turned by 180
// degrees, colours swapped, the other side to move.
std::string MirrorFen(const std::string& fen);
// A move text mirrored the same way ("a8a9" -> "i1i0").
std::string MirrorMove(const std::string& move);

// Plays moves given as text; fails the test on an illegal one.
void PlayAll(qipan::xiangqi::Game& game, const std::vector<std::string>& moves);

}  // namespace xqtest
