// Weights of the evaluation's tuned terms. The evaluation is the fixed part
// (piece-square tables, the general's placement) plus the sum of each term's
// count (red minus black) times its weight here; tools/xiangqi-tune fits
// them to the results of recorded games.
#pragma once

#include <array>

namespace qipan::xiangqi {

enum EvalTerm {
    kTermAdvisor,          // an advisor on the board
    kTermElephant,         // an elephant on the board
    kTermHorse,            // a horse on the board
    kTermHorseLate,        // a horse, times how far the heavy pieces have left (0..32)
    kTermHorseMobility,    // a horse's jumps with a free leg to an empty or enemy point
    kTermHorseTrapped,     // a horse with at most one such jump
    kTermChariot,          // a chariot on the board
    kTermChariotMobility,  // empty points along a chariot's lines
    kTermChariotOpenFile,  // a chariot on a file without soldiers
    kTermCannon,           // a cannon on the board
    kTermCannonLate,       // a cannon, times how far the heavy pieces have left
    kTermCannonMobility,   // empty points along a cannon's lines
    kTermCannonThreat,     // an enemy chariot or horse a cannon hits over a screen
    kTermSoldier,          // a soldier on the board
    kTermSoldierAcross,    // a soldier across the river short of the last row
    kTermMissingAdvisor,   // a missing advisor, times the enemy's attacking pieces
    kTermMissingElephant,  // a missing elephant, times the enemy's attacking pieces
    kTermHollowCannon,     // an enemy cannon on the general's file with nothing between
    kTermScreenedCannon,   // an enemy cannon on the general's file over one piece
    kTermGeneralRaised,    // rows off the general's home row, times the attackers (at most 4)
    kTermInvaders,         // enemy chariots, horses and cannons on the own half
    kTermPalaceAttackers,  // chariots, horses and cannons by the enemy palace (its three rows,
                           // files c-g)
    kTermSoldierLate,      // a soldier across the river, times how far the heavy pieces have left
    kTermCount
};

inline constexpr std::array<const char*, kTermCount> kEvalTermNames = {
    "advisor",           "elephant",         "horse",           "horse-late",
    "horse-mobility",    "horse-trapped",    "chariot",         "chariot-mobility",
    "chariot-open-file", "cannon",           "cannon-late",     "cannon-mobility",
    "cannon-threat",     "soldier",          "soldier-across",  "missing-advisor",
    "missing-elephant",  "hollow-cannon",    "screened-cannon", "general-raised",
    "invaders",          "palace-attackers", "soldier-late",
};

inline constexpr std::array<int, kTermCount> kEvalWeights = {
    120,  // advisor
    120,  // elephant
    400,  // horse
    2,    // horse-late
    5,    // horse-mobility
    -16,  // horse-trapped
    900,  // chariot
    2,    // chariot-mobility
    9,    // chariot-open-file
    460,  // cannon
    -1,   // cannon-late
    1,    // cannon-mobility
    14,   // cannon-threat
    30,   // soldier
    8,    // soldier-across
    -9,   // missing-advisor
    -5,   // missing-elephant
    -68,  // hollow-cannon
    -10,  // screened-cannon
    -14,  // general-raised
    -6,   // invaders
    3,    // palace-attackers
    1,    // soldier-late
};

}  // namespace qipan::xiangqi
