// GameLogic: puzzle levels. The Gomoku level start from its layout, the
// level hint (numbered markers on the player's solution stones), the
// scripted replies while the player follows them, the solution query of
// authoring tools; the Chinese chess level start and the replay of its
// solution; the star count of a won game.
#include <algorithm>
#include <charconv>
#include <string>

#include "Config/ConfigManager.h"
#include "app/frame/GameData.h"
#include "app/frame/MessageCenter.h"
#include "app/frame/MessageID.h"
#include "app/frame/OnScheduler.h"
#include "app/frame/Scheduler.h"
#include "board/ChessOperateManager.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "game/GameLogic.h"
#include "media/CommonFunction.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/log/Logger.h"
#include "platform/ui/Text.h"

namespace qipan {

namespace {

// The level row and the chapter strength of the current game's tables.
bool HasLevelRow(std::uint32_t id) {
    // False both when the table is absent and when it has no such row, so callers need only one
    // test.
    const ConfigManager& config = ConfigManager::Instance();
    return config.SmallLevelData != nullptr && config.SmallLevelData->GetData(id) != nullptr;
}

// Falls back to 1 when the table or the chapter's row is missing, so the engine is still given a
// level.
std::int32_t ChapterDeep(std::uint32_t chapter) {
    const ConfigManager& config = ConfigManager::Instance();
    if (config.BigLevelData == nullptr) {
        return 1;
    }
    const auto row = config.BigLevelData->GetData(chapter);
    return row != nullptr ? row->Deep : 1;
}

// The number in a level-hint marker's "step" label; 0 when it has none.
std::int32_t MarkerNumber(const platform::Object& marker) {
    // Child(1) is read next, so at least two children are needed.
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
    // The whole text must be a number: "12" gives 12, while "12a" stops early and gives 0.
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

// 1 + one star for each threshold met.
std::int32_t Stars(std::int32_t time, std::int32_t step, std::int32_t timeLimit,
                   std::int32_t stepLimit) {
    // Limits are inclusive. A time of 40 against 45 and 5 steps against 4 give 1 + 1 + 0 = 2
    // stars.
    return 1 + (timeLimit >= time ? 1 : 0) + (stepLimit >= step ? 1 : 0);
}

}  // namespace

// ------------------------------------------------------------------ Gomoku

const std::vector<GameLogic::Point>* GameLogic::LevelLine() const {
    if (LevelData == nullptr) {
        return nullptr;
    }
    // The engine's own flag decides here, not the stored setting, so the line matches the rule the
    // engine is playing by. Callers must test LevelData before using the result, which is null
    // without it.
    const bool rule = aI != nullptr && aI->isForbiden;
    return rule ? &LevelData->forbindenClear : &LevelData->nForbindenClear;
}

// Loads the layout, sets the engine's strength and level mode, then gives every stone to both
// board and engine. Needs aI to be set; the player's colour is passed on last.
void GameLogic::StartGomokuLevel() {
    const std::uint32_t id = mModelLevelIndex;
    if (!HasLevelRow(id)) {
        // No layout of an earlier level may serve this one's hint or replies.
        LevelData = nullptr;
        platform::Log::Warning("GameLogic: no level row " + std::to_string(id) +
                               "; the level starts on an empty board");
        return;
    }
    // The id holds chapter and level together: 30012 is chapter 3, level 12.
    LevelData = CommonFunction::LoadChessMapData(id / 10000, id % 10000, gameType).gomoku;
    if (LevelData == nullptr) {
        return;
    }
    AIInterface& ai = *aI;
    ai.PluginSetLevel(ChapterDeep(id / 10000));
    ai.PluginIsLevel(true);
    const std::vector<Point>& stones = LevelData->ChessData;
    const std::vector<std::int32_t>& types = LevelData->chessTypeList;
    for (std::size_t i = 0; i < stones.size(); ++i) {
        // With a type list, stone i takes its own entry, or 0 past the list's end. Without one the
        // types alternate 1, 0, 1, 0, starting with 1.
        const std::int32_t t =
            !types.empty() ? (i < types.size() ? types[i] : 0) : (i % 2 == 0 ? 1 : 0);
        // Board and engine take the stones in the same order, so a later undo removes the same
        // stone from both.
        InitPutChess(t, stones[i]);
        ai.PluginTurn(stones[i].x, stones[i].y);
    }
    // Done once after the whole layout, because only the final position's forbidden points matter.
    if (ai.isForbiden) {
        UpdateForbidenChess();
    }
    mPlayerChess = LevelData->PlayerType;
    ai.PluginSetPlayerChess(mPlayerChess);
}

// Hands the object of each of the player's solution stones to action, in playing order.
void GameLogic::TipChessInLevel(CellAction action) {
    const GameStage before = gameState;
    gameState = GameStage::Wait;
    if (!action || LevelData == nullptr) {
        // Nothing to show: the board is given back as it was, not left
        // waiting for a hint that never comes.
        platform::Log::Warning("GameLogic: no puzzle layout for the level hint of level " +
                               std::to_string(mModelLevelIndex));
        gameState = before;
        return;
    }
    gameState = GameStage::During;
    const std::vector<Point>& line = *LevelLine();
    // The line alternates sides: the player's stones stand at 0, 2, 4 and the replies at 1, 3, 5,
    // which AIPutChessByFollow plays.
    for (std::size_t i = 0; i < line.size(); i += 2) {
        if (LevelTile* cell = CellAt(line[i])) {
            action(&cell->GetObject());
        }
    }
}

// Called by PutChess for the stones of both sides, before the turn passes. It keeps followList at
// the index of the next scripted reply, or at 0 when the game is off the line.
void GameLogic::FollowLevelHint(LevelTile* cell) {
    ChessOperateManager* input = ChessOperateManager::Instance();
    if (cell == nullptr || input == nullptr) {
        return;
    }
    const platform::Vector3 where = cell->GetTransform().Position();
    platform::Object* marker = nullptr;
    for (const platform::WeakRef<platform::Object>& ref : input->TipLevelPosPool) {
        platform::Object* candidate = ref.Get();
        // A marker is tied to its cell only by standing at the same position.
        if (candidate != nullptr && candidate->GetTransform().Position() == where) {
            marker = candidate;
            break;
        }
    }
    if (marker != nullptr) {
        const std::int32_t a = MarkerNumber(*marker);
        // Marker a is the player's stone at index 2a - 2, so its reply is at 2a - 1. From 0,
        // marker 1 gives 1; marker 2 then needs 2 * 2 - 3 = 1 and gives 3. Going from marker 1
        // straight to marker 3 needs 3, finds 1 and falls back to 0. From 0 any marker is
        // accepted.
        followList = (followList == 0 || followList == 2 * a - 3) ? 2 * a - 1 : 0;
        marker->SetActive(false);
        return;
    }
    // Only a player's stone away from the markers leaves the line. The computer's stone keeps the
    // index, which the next marker is checked against.
    if (mChessTurn == mPlayerChess) {
        followList = 0;
    }
}

void GameLogic::AIPutChessByFollow() {
    if (LevelData == nullptr) {
        return;
    }
    const std::vector<Point>& line = *LevelLine();
    // A marker without a readable number can give -1, and the player's last stone may have no
    // reply after it; in both cases the engine chooses the move. The test for a negative value
    // comes before the cast, which would turn it into a huge index.
    if (followList < 0 || static_cast<std::size_t>(followList) >= line.size()) {
        PutChessByAI();
        return;
    }
    // PutChess refuses a stone while the state is Wait, so the state must change first.
    gameState = GameStage::During;
    PutChess(line[static_cast<std::size_t>(followList)]);
}

// Replays a level's layout on the engine alone and reads back its solution. The engine is the one
// the game uses, and it is started anew here, so a position it held is given up. Without an engine
// or a level row the result is empty.
std::vector<GameLogic::Point> GameLogic::ClearLevel(std::uint32_t chapter, std::uint32_t level,
                                                    bool forbidden) {
    std::vector<Point> solution;
    if (aI == nullptr) {
        return solution;
    }
    AIInterface& ai = *aI;
    ai.PluginSetForbiden(forbidden);
    ai.PluginInit();
    ai.PluginStart(kGomokuSize);
    // The reverse of the split by 10000: chapter 3, level 12 makes 30012.
    const std::uint32_t id = level + chapter * 10000;
    if (!HasLevelRow(id)) {
        return solution;
    }
    const auto layout = CommonFunction::LoadChessMapData(id / 10000, id % 10000, gameType).gomoku;
    if (layout != nullptr) {
        ai.PluginSetLevel(ChapterDeep(id / 10000));
        ai.PluginIsLevel(true);
        for (const Point& p : layout->ChessData) {
            ai.PluginTurn(p.x, p.y);
        }
        ai.PluginSetPlayerChess(mPlayerChess);
    }
    const std::int32_t n = ai.PluginGetRoadStep();
    for (std::int32_t step = 0; step < n; ++step) {
        // The engine packs a point into one number, which has to be decoded as the forbidden
        // points are.
        solution.push_back(DecodeGomokuPoint(ai.PluginGetLevelBest(step)));
    }
    return solution;
}

// ------------------------------------------------------------------- stars

std::int32_t GameLogic::GetStarNum(std::int32_t time, std::int32_t step) const {
    switch (mGameModel) {
        case qipan::GameModel::Level:
            if (gameType == qipan::GameType::CnChess) {
                // A Chinese chess layout has no thresholds of its own: the
                // solution's length in the player's moves and 30 s plus 15 s
                // a move stand for them (not the last Gomoku layout's).
                const auto layout =
                    CommonFunction::LoadChessMapData(mModelLevelIndex / 10000,
                                                     mModelLevelIndex % 10000, gameType)
                        .cnChess;
                if (layout == nullptr) {
                    return 1;
                }
                // Two entries make one move, and the player moves first, so an odd count is
                // rounded up. Ten entries are 5 moves, 3 of them the player's, which sets the
                // limits at 3 moves and 75 s.
                const auto moves = static_cast<std::int32_t>((layout->tipsData.size() / 2 + 1) / 2);
                return Stars(time, step, 30 + 15 * moves, moves);
            }
            if (LevelData == nullptr) {
                return 1;
            }
            return Stars(time, step, LevelData->Time, LevelData->Step);
        // In this mode mModelLevelIndex is a key into AILevelData, not a chapter and level.
        case qipan::GameModel::AI: {
            const ConfigManager& config = ConfigManager::Instance();
            const auto row = config.AILevelData != nullptr
                                 ? config.AILevelData->GetData(mModelLevelIndex)
                                 : nullptr;
            return row != nullptr ? Stars(time, step, row->Time, row->Step) : 1;
        }
        default:
            return 1;
    }
}

// ----------------------------------------------------------- Chinese chess

void GameLogic::StartCnChessLevel() {
    const std::uint32_t id = mModelLevelIndex;
    if (!HasLevelRow(id)) {
        platform::Log::Warning("GameLogic: no level row " + std::to_string(id) +
                               "; the board shows the engine's position");
        return;
    }
    const auto layout = CommonFunction::LoadChessMapData(id / 10000, id % 10000, gameType).cnChess;
    if (layout == nullptr) {
        return;
    }
    cnAI->PluginSetLevel(static_cast<std::int32_t>(layout->AILevelID));
    // The layout is fed one character at a time between load state 0 and load state 1, and
    // PluginStart follows only when it is complete.
    cnAI->PluginSetLoadLevelState(0);
    for (const char c : layout->chessFen) {
        // Through unsigned char, a byte above 127 stays positive where plain char is signed.
        cnAI->PluginLoadLevel(static_cast<unsigned char>(c));
    }
    cnAI->PluginSetLoadLevelState(1);
    mPlayerChess = layout->PlayerType;
    // The player always opens a Chinese chess level, which the move count in GetStarNum relies on.
    mChessTurn = layout->PlayerType;
    cnAI->PluginStart(static_cast<std::int32_t>(layout->PlayerType) - 1);
}

// Each call plays one move of the stored solution and schedules the method again. cnChessTipsCount
// is the index of the last entry used, -1 before the first.
void GameLogic::TipCnChessInLevel() {
    if (!HasLevelRow(mModelLevelIndex) || cnAI == nullptr) {
        return;
    }
    MessageCenter::Instance().SendNotification(MessageID::UI_GAME_BTN_HINT, {false});
    autoPlay = true;
    const auto layout = CommonFunction::LoadChessMapData(mModelLevelIndex / 10000,
                                                         mModelLevelIndex % 10000, gameType)
                            .cnChess;
    if (layout == nullptr || layout->tipsData.empty()) {
        return;
    }
    if (cnChessTipsCount < -9999) {
        return;  // the player has moved by hand: the replay is over
    }
    // The cursor never stands before the start of the line, whatever the
    // take-backs did to it.
    cnChessTipsCount = std::max(cnChessTipsCount, -1);
    lastPoint.clear();
    const auto entries = static_cast<std::int32_t>(layout->tipsData.size());
    // With 4 entries the cursor goes from -1 to 1 and then to 3; there 3 + 2 >= 4 ends the replay.
    // A single leftover entry is never read.
    if (cnChessTipsCount + 2 >= entries) {
        return;  // played out (or no whole pair left)
    }
    for (int i = 0; i < 2; ++i) {
        ++cnChessTipsCount;
        const Point p = layout->tipsData[static_cast<std::size_t>(cnChessTipsCount)];
        lastPoint.push_back(MapIndexToCnBorderIndex(p.x, p.y));
        // The engine is driven by clicks, two for each move, and the same two points go to the
        // drawing side as board indexes.
        cnAI->PluginClickChess(p.x, p.y);
    }
    lastPoint.push_back(0);
    GameDrawManager::Instance()->CnAIMoveChess(lastPoint);
    Scheduler::Instance().AddTimer(2.0, true, OnScheduler(this, &GameLogic::TipCnChessInLevel));
}

}  // namespace qipan
