// LevelTables: what the puzzle levels of both games read from the tables of
// the game chosen: whether a level row exists, a chapter's engine strength,
// and the star count of a won level.
#pragma once

#include <cstdint>

namespace qipan::LevelTables {

// Whether the level table has the row of level id `id`.
bool HasLevelRow(std::uint32_t id);
// The engine strength of a chapter (1 without its row).
std::int32_t ChapterDeep(std::uint32_t chapter);
// 1 + one star for each threshold met.
std::int32_t Stars(std::int32_t time, std::int32_t step, std::int32_t timeLimit,
                   std::int32_t stepLimit);

}  // namespace qipan::LevelTables
