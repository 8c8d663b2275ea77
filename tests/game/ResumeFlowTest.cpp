// A game kept in the saved-game store and continued by a new game flow, as
// at the next start of the program: Gomoku and Chinese chess on the real
// engines, with the board, the side to move, the clocks and the take-back
// history compared with the game that was left.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "Config/ConfigManager.h"
#include "board/CnChessInfo.h"
#include "board/CnChessLevelTile.h"
#include "data/PlayerData.h"
#include "data/PrefKeys.h"
#include "game/GameLogic.h"
#include "support/PlayTable.h"
#include "support/TempDataFolder.h"

namespace qipan {
namespace {

using platform::Vector2Int;
using Squares = std::array<std::int32_t, 256>;

// One run of the program: a board and game flow whose player data keep
// their values in `store` and their games in the folder's store file.
struct ProgramRun {
    ProgramRun(GameType game, const std::filesystem::path& folder,
               const std::shared_ptr<platform::PreferencesStore>& prefs)
        : table(test::PlayTable::Options{.game = game}) {
        data = PlayerData::Instance();
        data->SetStore(prefs);
        data->SetSavedGames(std::make_shared<SavedGameStore>(folder / SavedGameStore::kFileName));
        logic = table.Logic();
        // The engine wrapper again, now that the store holds the rule.
        table.ChooseGame(game);
        logic->SetClockSource([this] { return clocks; });
    }
    ~ProgramRun() { logic->SetClockSource({}); }

    bool PlayerToMove() const {
        return logic->CurChessTurn() == logic->PlayerChess() &&
               logic->GameState() == GameStage::During && !logic->SearchRunning();
    }
    // The board as text: one entry per cell.
    std::vector<std::string> Board() const {
        std::vector<std::string> cells;
        for (const auto& ref : table.Board().mapList) {
            const LevelTile* cell = ref.Get();
            const BlockTile* piece = cell != nullptr ? cell->mBlockTile.Get() : nullptr;
            const ChessInfo* info = piece != nullptr ? piece->Info().get() : nullptr;
            if (info == nullptr) {
                cells.emplace_back(".");
            } else if (const auto* chess = dynamic_cast<const CnChessInfo*>(info)) {
                cells.push_back(std::to_string(static_cast<int>(chess->chesstype)));
            } else {
                cells.push_back(std::to_string(static_cast<int>(info->type)));
            }
        }
        return cells;
    }
    void Tap(int x, int y) {
        auto* tile = dynamic_cast<CnChessLevelTile*>(table.Cell(x, y));
        ASSERT_NE(tile, nullptr);
        table.Input().OnCnPointerDown(tile);
        table.Input().OnCnPointerUp(tile);
    }

    test::PlayTable table;
    PlayerData* data = nullptr;
    GameLogic* logic = nullptr;
    GameClocks clocks;
};

class ResumeFlowTest : public ::testing::Test {
protected:
    test::TempDataFolder folder;
    std::shared_ptr<platform::PreferencesStore> prefs =
        std::make_shared<platform::PreferencesStore>(":memory:");
};

TEST_F(ResumeFlowTest, ATwoPlayerGomokuGameComesBackWithItsRuleClocksAndTakeBacks) {
    prefs->SetInt(PrefKeys::kGomokeForbiden, 1);
    std::vector<std::vector<std::string>> boards;
    {
        ProgramRun run(GameType::Gomoku, folder.Path(), prefs);
        run.logic->EnterGame(GameModel::Double, 0);
        EXPECT_FALSE(run.logic->HasSavedGame()) << "no move yet";
        boards.push_back(run.Board());
        const Vector2Int stones[] = {{7, 7}, {8, 8}, {7, 8}, {9, 9}, {7, 9}};
        for (int i = 0; i < 5; ++i) {
            run.clocks = {i + 1, i, 1};
            run.logic->PutChess(stones[i]);
            boards.push_back(run.Board());
        }
        // A take-back leaves four stones kept.
        run.clocks = {20, 12, 8};
        run.logic->TakeBackChess();
        boards.pop_back();
        ASSERT_EQ(run.Board(), boards.back());
        EXPECT_TRUE(run.logic->HasSavedGame());
        // The program ends here without leaving the game.
    }
    prefs->SetInt(PrefKeys::kGomokeForbiden, 0);
    ProgramRun run(GameType::Gomoku, folder.Path(), prefs);
    ASSERT_TRUE(run.logic->HasSavedGame());
    ASSERT_TRUE(run.logic->ContinueGame());
    EXPECT_EQ(run.logic->GameModel(), GameModel::Double);
    EXPECT_EQ(run.Board(), boards.back());
    EXPECT_EQ(run.logic->CurChessTurn(), ChessType::Black);
    EXPECT_EQ(run.logic->GameState(), GameStage::During);
    EXPECT_EQ(run.logic->StartClocks(), (GameClocks{20, 12, 8}));
    EXPECT_EQ(prefs->GetInt(PrefKeys::kGomokeForbiden, -1), 1) << "the game's rule is back";
    EXPECT_TRUE(run.logic->AI()->isForbiden);
    // Each take-back goes back through the positions of the first run.
    for (std::size_t n = boards.size() - 1; n > 0; --n) {
        run.logic->TakeBackChess();
        EXPECT_EQ(run.Board(), boards[n - 1]) << "after the take-back to " << n - 1 << " stones";
    }
    EXPECT_FALSE(run.logic->HasSavedGame()) << "no stone left to continue from";
    // A new stone is kept again; leaving drops it.
    run.logic->PutChess({3, 3});
    EXPECT_TRUE(run.logic->HasSavedGame());
    run.logic->DropSavedGame();
    EXPECT_FALSE(run.logic->HasSavedGame());
}

TEST_F(ResumeFlowTest, AChineseChessGameAgainstTheComputerComesBackMoveByMove) {
    std::vector<Squares> positions;
    std::vector<std::vector<std::string>> boards;
    auto squares = [](const ProgramRun& run) {
        Squares out{};
        for (int i = 0; i < 256; ++i) {
            out[static_cast<std::size_t>(i)] = run.table.CnEngine()->PluginGetSquares(i);
        }
        return out;
    };
    std::int32_t steps = 0;
    {
        ProgramRun run(GameType::CnChess, folder.Path(), prefs);
        run.logic->PlayerBlack(true);
        run.logic->EnterGame(GameModel::AI, 4);
        positions.push_back(squares(run));
        boards.push_back(run.Board());
        // Three moves of the player's, each answered by the computer.
        const std::array<std::array<int, 4>, 3> moves{{{1, 7, 4, 7}, {7, 9, 6, 7}, {0, 9, 0, 8}}};
        for (const auto& m : moves) {
            run.Tap(m[0], m[1]);
            run.Tap(m[2], m[3]);
            ASSERT_TRUE(run.table.RunUntil([&] { return run.PlayerToMove(); }, 30.0));
            ASSERT_EQ(run.logic->PlayerStep(), static_cast<std::int32_t>(positions.size()));
            positions.push_back(squares(run));
            boards.push_back(run.Board());
        }
        steps = run.logic->PlayerStep();
    }
    ProgramRun run(GameType::CnChess, folder.Path(), prefs);
    ASSERT_TRUE(run.logic->ContinueGame());
    EXPECT_EQ(run.logic->GameModel(), GameModel::AI);
    EXPECT_EQ(run.logic->ModelLevelIndex(), 4U);
    EXPECT_EQ(run.logic->PlayerChess(), ChessType::Black);
    EXPECT_EQ(run.logic->CurChessTurn(), ChessType::Black);
    EXPECT_EQ(run.logic->PlayerStep(), steps);
    EXPECT_EQ(squares(run), positions.back());
    EXPECT_EQ(run.Board(), boards.back());
    // The player is to move: nothing is started for the computer.
    run.table.Settle(3.0);
    EXPECT_EQ(squares(run), positions.back());
    for (std::size_t n = positions.size() - 1; n > 0; --n) {
        run.logic->TakeBackCnChess();
        EXPECT_EQ(squares(run), positions[n - 1]) << "after the take-back to move " << n - 1;
        EXPECT_EQ(run.Board(), boards[n - 1]);
        EXPECT_EQ(run.logic->CurChessTurn(), ChessType::Black);
    }
}

TEST_F(ResumeFlowTest, AContinuedGameWhoseComputerWasToMoveGetsItsMove) {
    {
        SavedGameStore store(folder.Path() / SavedGameStore::kFileName);
        SavedGameHeader header;
        header.type = GameType::Gomoku;
        header.mode = GameModel::AI;
        header.level = 1;
        header.playerBlack = true;
        ASSERT_TRUE(store.Begin(header));
        ASSERT_TRUE(store.AddMove(GameType::Gomoku, 1, {7, 7}, {4, 4, 0}));
    }
    ProgramRun run(GameType::Gomoku, folder.Path(), prefs);
    ASSERT_TRUE(run.logic->ContinueGame());
    EXPECT_EQ(run.logic->CurChessTurn(), ChessType::White);
    ASSERT_TRUE(run.table.RunUntil([&] { return run.PlayerToMove(); }, 30.0));
    EXPECT_EQ(run.logic->PutChessList().size(), 2U);
    const std::optional<SavedGame> kept = run.data->SavedGames().Load(GameType::Gomoku);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->moves.size(), 2U) << "the computer's stone is kept too";
}

TEST_F(ResumeFlowTest, APuzzleOrTheEditorIsNotKeptAndLeavesTheSavedGameAlone) {
    {
        ProgramRun run(GameType::Gomoku, folder.Path(), prefs);
        run.logic->EnterGame(GameModel::Double, 0);
        run.logic->PutChess({7, 7});
    }
    ProgramRun run(GameType::Gomoku, folder.Path(), prefs);
    ASSERT_TRUE(ConfigManager::Instance().LoadConfig(GameType::Gomoku));
    run.logic->EnterGame(GameModel::Level, 10001);
    EXPECT_TRUE(run.logic->HasSavedGame());
    const std::optional<SavedGame> kept = run.data->SavedGames().Load(GameType::Gomoku);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->moves, (std::vector<SavedMove>{{7, 7}}));
    // Nor does the level editor's board, which plays as two players.
    run.logic->KeepGames(false);
    run.logic->EnterGame(GameModel::Double, 0);
    run.logic->PutChess({1, 1});
    const std::optional<SavedGame> still = run.data->SavedGames().Load(GameType::Gomoku);
    ASSERT_TRUE(still);
    EXPECT_EQ(still->moves, (std::vector<SavedMove>{{7, 7}}));
    run.logic->KeepGames(true);
    // A new two-player game replaces it at once.
    run.logic->EnterGame(GameModel::Double, 0);
    EXPECT_FALSE(run.logic->HasSavedGame());
}

}  // namespace
}  // namespace qipan
