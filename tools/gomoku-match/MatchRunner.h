// Plays games between two brains through the Gomocup protocol and keeps
// the score: openings of a few stones near the centre, colours alternating.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qipan::gomoku::match {

struct Player {
  std::string program;
  std::vector<std::string> args;
  std::string name;
};

struct GameSpec {
  Player black;
  Player white;
  std::vector<std::pair<int, int>> opening;  // stones, Black first
  bool renju = false;
  int turnTimeoutMs = 0;  // sent as INFO timeout_turn when > 0
};

enum class Outcome { kBlackWins, kWhiteWins, kDraw };

struct GameRecord {
  Outcome outcome = Outcome::kDraw;
  std::string reason;
  int moves = 0;
  std::vector<std::pair<int, int>> stones;
  std::vector<std::string> notes;  // the brains' MESSAGE line for each move
};

GameRecord PlayGame(const GameSpec& spec);

// `count` openings of 2..4 stones in the central 7 x 7, from `seed`, kept
// only when a fixed-depth search of the engine finds them roughly balanced
// (|score| <= `balance`) for the side to move; freestyle or renju.
std::vector<std::vector<std::pair<int, int>>> MakeOpenings(int count, unsigned seed, bool renju,
                                                           int balance);

}  // namespace qipan::gomoku::match
