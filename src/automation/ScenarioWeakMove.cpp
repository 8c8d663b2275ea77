// The scenario command of a losing Gomoku player:
//   play-away   places the player's stone (tap, then confirm) on the empty
//               point farthest from every stone on the board (the first in
//               reading order among equals), so it never helps a line and
//               never blocks one: the computer wins the game. Then it waits
//               for the computer's reply, as play-tip does.
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "app/frame/GlobalConst.h"
#include "automation/ScenarioRunner.h"
#include "board/BlockTile.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"

namespace qipan {

std::optional<std::string> ScenarioRunner::PlayAway(const ScenarioCommand& command) {
    if (!command.words.empty()) {
        return "expected no arguments";
    }
    const GameDrawManager* board = GameDrawManager::Instance();
    if (board == nullptr) {
        return "no board";
    }
    const int width = GlobalConst::GLOBAL_MAP_WIDTH;
    const int height = GlobalConst::GLOBAL_MAP_HIGHT;
    const auto taken = [&](int x, int y) {
        const LevelTile* cell = board->GetLevelTileByIndex(platform::Vector2Int{x, y});
        return cell != nullptr && cell->mBlockTile.Get() != nullptr;
    };
    int bestX = -1;
    int bestY = -1;
    int bestDistance = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (taken(x, y) || board->GetLevelTileByIndex(platform::Vector2Int{x, y}) == nullptr) {
                continue;
            }
            int nearest = INT_MAX;
            for (int sy = 0; sy < height; ++sy) {
                for (int sx = 0; sx < width; ++sx) {
                    if (taken(sx, sy)) {
                        nearest = std::min(nearest, std::max(std::abs(sx - x), std::abs(sy - y)));
                    }
                }
            }
            if (nearest > bestDistance) {
                bestDistance = nearest;
                bestX = x;
                bestY = y;
            }
        }
    }
    if (bestX < 0) {
        return "no empty point";
    }
    ScenarioCommand tap;
    tap.verb = "tap-cell";
    tap.words = {std::to_string(bestX), std::to_string(bestY)};
    tap.line = command.line;
    if (auto failure = TapCell(tap)) {
        return failure;
    }
    if (auto failure = Confirm(command)) {
        return failure;
    }
    WaitForPlayer();
    return std::nullopt;
}

}  // namespace qipan
