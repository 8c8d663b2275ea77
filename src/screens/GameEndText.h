// GameEndText: the sentence the result screen shows for why a game ended
// ("Black is checkmated", "Draw by threefold repetition"), in the
// interface language, from the string table; empty when the game gave no
// reason.
#pragma once

#include <cstdint>
#include <string>

#include "app/frame/GameEnd.h"

namespace qipan::GameEndText {

// String rows: the side names, then one sentence per reason ({0} the side).
constexpr std::uint32_t kRed = 301;
constexpr std::uint32_t kBlack = 302;
constexpr std::uint32_t kCheckmate = 303;
constexpr std::uint32_t kStalemate = 304;
constexpr std::uint32_t kRepetition = 305;
constexpr std::uint32_t kPerpetualCheck = 306;
constexpr std::uint32_t kPerpetualChase = 307;
constexpr std::uint32_t kMoveLimit = 308;
constexpr std::uint32_t kBareMaterial = 309;
// Gomoku: the sentences ({0} the side that made five) and the side names.
constexpr std::uint32_t kFiveInARow = 321;
constexpr std::uint32_t kOnlyForbiddenLeft = 322;
constexpr std::uint32_t kBoardFull = 323;
constexpr std::uint32_t kGomokuBlack = 324;
constexpr std::uint32_t kGomokuWhite = 325;

// The sentence for a Chinese chess or Gomoku ending.
std::string Of(const GameEnd& end);

}  // namespace qipan::GameEndText
