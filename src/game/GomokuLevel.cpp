// GomokuRules: puzzle levels. The level start from its layout, the level
// hint (numbered markers on the player's solution stones), the scripted
// replies while the player follows them, the solution query of authoring
// tools and the stars of a won level.
#include <charconv>
#include <string>

#include "board/ChessOperateManager.h"
#include "board/LevelTile.h"
#include "game/GameLogic.h"
#include "game/GomokuRules.h"
#include "game/LevelTables.h"
#include "media/CommonFunction.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/log/Logger.h"
#include "platform/ui/Text.h"

namespace qipan {

namespace {

// The number in a level-hint marker's "step" label; 0 when it has none.
std::int32_t MarkerNumber(const platform::Object& marker) {
    // The label is looked for below the second child, so Child(1) may be asked for only after this
    // check.
    if (marker.ChildCount() < 2) {
        return 0;
    }
    const platform::Object* step = marker.Child(1)->Find("step");
    const platform::Text* label = step != nullptr ? step->GetComponent<platform::Text>() : nullptr;
    if (label == nullptr) {
        return 0;
    }
    const std::string& text = label->GetText();
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12" gives 12, while "12a" or an empty label gives 0.
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

}  // namespace

const std::vector<GameRules::Point>* GomokuRules::LevelLine() const {
    if (levelData_ == nullptr) {
        return nullptr;
    }
    // The rule is read from the engine at each call, so the line follows a change of the rule;
    // without an engine the line for play without forbidden points is used.
    const bool rule = Game().aI != nullptr && Game().aI->isForbiden;
    return rule ? &levelData_->forbindenClear : &levelData_->nForbindenClear;
}

void GomokuRules::StartGomokuLevel() {
    GameSession& g = Game();
    const std::uint32_t id = g.mModelLevelIndex;
    if (!LevelTables::HasLevelRow(id)) {
        // No layout of an earlier level may serve this one's hint or replies.
        levelData_ = nullptr;
        platform::Log::Warning("GameLogic: no level row " + std::to_string(id) +
                               "; the level starts on an empty board");
        return;
    }
    // The id packs chapter and level: 30012 is chapter 3, level 12.
    levelData_ = CommonFunction::LoadChessMapData(id / 10000, id % 10000, Type()).gomoku;
    if (levelData_ == nullptr) {
        return;
    }
    CommonAIEngine::AIInterface& ai = *g.aI;
    ai.PluginSetLevel(LevelTables::ChapterDeep(id / 10000));
    ai.PluginIsLevel(true);
    const std::vector<Point>& stones = levelData_->ChessData;
    const std::vector<std::int32_t>& types = levelData_->chessTypeList;
    for (std::size_t i = 0; i < stones.size(); ++i) {
        // Without a type list the stones alternate 1, 0, 1, 0 from the first; a list that is too
        // short gives 0 to the stones beyond its end.
        const std::int32_t t =
            !types.empty() ? (i < types.size() ? types[i] : 0) : (i % 2 == 0 ? 1 : 0);
        Logic().InitPutChess(t, stones[i]);
        // The engine is told each stone in the order the board gets it, so that both hold the same
        // position.
        ai.PluginTurn(stones[i].x, stones[i].y);
    }
    // Done after the loop, when the whole layout is in place, rather than once per stone.
    if (ai.isForbiden) {
        UpdateForbidenChess();
    }
    // The layout decides the player's colour, and the engine is given the same one.
    g.mPlayerChess = levelData_->PlayerType;
    ai.PluginSetPlayerChess(g.mPlayerChess);
}

void GomokuRules::TipChessInLevel(CellAction action) {
    GameSession& g = Game();
    const GameStage before = g.gameState;
    g.gameState = GameStage::Wait;
    if (!action || levelData_ == nullptr) {
        // Nothing to show: the board is given back as it was, not left
        // waiting for a hint that never comes.
        platform::Log::Warning("GameLogic: no puzzle layout for the level hint of level " +
                               std::to_string(g.mModelLevelIndex));
        g.gameState = before;
        return;
    }
    g.gameState = GameStage::During;
    const std::vector<Point>& line = *LevelLine();
    // The line alternates between the player's stones at even indices and the replies at odd ones,
    // so a line of five marks 0, 2 and 4.
    for (std::size_t i = 0; i < line.size(); i += 2) {
        if (LevelTile* cell = CellAt(line[i])) {
            action(&cell->GetObject());
        }
    }
}

void GomokuRules::FollowLevelHint(LevelTile* cell) {
    ChessOperateManager* input = ChessOperateManager::Instance();
    if (cell == nullptr || input == nullptr) {
        return;
    }
    // A marker is matched to the cell by exactly equal position, not by board index.
    const platform::Vector3 where = cell->GetTransform().Position();
    platform::Object* marker = nullptr;
    for (const platform::WeakRef<platform::Object>& ref : input->TipLevelPosPool) {
        platform::Object* candidate = ref.Get();
        if (candidate != nullptr && candidate->GetTransform().Position() == where) {
            marker = candidate;
            break;
        }
    }
    if (marker != nullptr) {
        const std::int32_t a = MarkerNumber(*marker);
        // Marker a stands for line[2a - 2], and followList_ becomes the index of its reply, 2a -
        // 1. Marker 1 gives 1, marker 2 then needs 1 and gives 3. Jumping from marker 1 to marker
        // 3 fails, as 3 is needed and 1 is held, and resets to 0. From 0 any marker may begin.
        followList_ = (followList_ == 0 || followList_ == 2 * a - 3) ? 2 * a - 1 : 0;
        marker->SetActive(false);
        return;
    }
    // A stone off the markers ends the following only while the turn is the player's; otherwise
    // the index is kept.
    if (Game().mChessTurn == Game().mPlayerChess) {
        followList_ = 0;
    }
}

void GomokuRules::AIPutChessByFollow() {
    if (levelData_ == nullptr) {
        return;
    }
    const std::vector<Point>& line = *LevelLine();
    // An index outside the line leaves the reply to the engine's search: after marker 3 of a
    // five-stone line the index is 5, past the end, and a marker without a number can give -1.
    if (followList_ < 0 || static_cast<std::size_t>(followList_) >= line.size()) {
        PutChessByAI();
        return;
    }
    Game().gameState = GameStage::During;
    PutChess(line[static_cast<std::size_t>(followList_)]);
}

std::vector<GameRules::Point> GomokuRules::ClearLevel(std::uint32_t chapter, std::uint32_t level,
                                                      bool forbidden) {
    std::vector<Point> solution;
    if (Game().aI == nullptr) {
        return solution;
    }
    CommonAIEngine::AIInterface& ai = *Game().aI;
    // This works on the session's own engine, which is restarted under the given rule even when
    // the level turns out to have no row, and is not set back afterwards. The board and levelData_
    // stay untouched.
    ai.PluginSetForbiden(forbidden);
    ai.PluginInit();
    ai.PluginStart(GameLogic::kGomokuSize);
    // Chapter 2, level 5 gives 20005, which the division below splits again; this holds for levels
    // below 10000.
    const std::uint32_t id = level + chapter * 10000;
    if (!LevelTables::HasLevelRow(id)) {
        return solution;
    }
    const auto layout = CommonFunction::LoadChessMapData(id / 10000, id % 10000, Type()).gomoku;
    if (layout != nullptr) {
        ai.PluginSetLevel(LevelTables::ChapterDeep(id / 10000));
        ai.PluginIsLevel(true);
        for (const Point& p : layout->ChessData) {
            ai.PluginTurn(p.x, p.y);
        }
        ai.PluginSetPlayerChess(Game().mPlayerChess);
    }
    const std::int32_t n = ai.PluginGetRoadStep();
    // The engine gives one encoded point per step; a step count of zero or less leaves the
    // solution empty.
    for (std::int32_t step = 0; step < n; ++step) {
        solution.push_back(GameLogic::DecodeGomokuPoint(ai.PluginGetLevelBest(step)));
    }
    return solution;
}

std::int32_t GomokuRules::LevelStars(std::int32_t time, std::int32_t step) const {
    // Without a layout there is no time or step figure to compare with, so a win earns one star.
    if (levelData_ == nullptr) {
        return 1;
    }
    return LevelTables::Stars(time, step, levelData_->Time, levelData_->Step);
}

}  // namespace qipan
