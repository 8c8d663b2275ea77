// The move numbers on Gomoku stones and the last-move marker: with numbers
// on, the newest stone writes its number in the marker's red in place of
// the dot (which would hide the number); the older stones write theirs
// plainly. Take-backs and a continued game move the red number along.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/PlayerData.h"
#include "data/PrefKeys.h"
#include "data/SavedGameStore.h"
#include "game/GameLogic.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "support/PlayTable.h"
#include "support/TempDataFolder.h"

namespace qipan {
namespace {

using platform::Vector2Int;

// What a stone shows: "" (no number), "N" (plain), "N*" (the newest's red).
std::string NumberOn(const test::PlayTable& table, Vector2Int p) {
    // A cell that does not exist and a cell without a stone both give "no stone", which differs
    // from the "" of a stone that shows no number.
    const LevelTile* cell = table.Cell(p.x, p.y);
    const BlockTile* stone = cell != nullptr ? cell->mBlockTile.Get() : nullptr;
    if (stone == nullptr) {
        return "no stone";
    }
    std::string shown;
    // Both children are read and joined instead of stopping at the first, so a stone showing both
    // at once would give "33*" and fail the comparison.
    for (const char* name : {"Number", "NumberNewest"}) {
        const platform::Object* child = stone->GetObject().Find(name);
        if (child != nullptr && child->ActiveSelf()) {
            shown += child->GetComponent<platform::Text>()->GetText();
            shown += std::string(name) == "NumberNewest" ? "*" : "";
        }
    }
    return shown;
}

bool DotShown(const test::PlayTable& table) {
    const platform::Object* dot = table.Board().gomokeLastPoint.Get();
    // A missing marker counts as hidden, so tests that expect the dot assert true.
    return dot != nullptr && dot->ActiveSelf();
}

// Placed in this order as Black, White, Black, so the index plus one is the move number. Three
// stones cannot end the game.
const std::vector<Vector2Int> kStones = {{7, 7}, {8, 8}, {7, 8}};

class GomokuMoveNumbersTest : public ::testing::Test {
protected:
    void Play(bool numbers) {
        // Written before the game is entered, so that the setting is in force from the first stone
        // on.
        PlayerData::Instance()->Store().SetInt(PrefKeys::kStoneNumbers, numbers ? 1 : 0);
        logic->EnterGame(GameModel::Double, 0);
        for (const Vector2Int p : kStones) {
            logic->GameState(GameStage::During);
            logic->PutChess(p);
        }
    }
    std::vector<std::string> Numbers() const {
        std::vector<std::string> shown;
        for (const Vector2Int p : kStones) {
            shown.push_back(NumberOn(table, p));
        }
        return shown;
    }

    test::PlayTable table;
    GameLogic* logic = table.Logic();
};

TEST_F(GomokuMoveNumbersTest, TheNewestNumberIsRedAndTakesThePlaceOfTheDot) {
    Play(true);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"1", "2", "3*"}));
    EXPECT_FALSE(DotShown(table));

    // Taken back: the stone before is the newest now.
    logic->TakeBackChess();
    EXPECT_EQ(NumberOn(table, kStones[0]), "1");
    EXPECT_EQ(NumberOn(table, kStones[1]), "2*");
    EXPECT_EQ(NumberOn(table, kStones[2]), "no stone");
    EXPECT_FALSE(DotShown(table));
}

TEST_F(GomokuMoveNumbersTest, WithoutNumbersTheDotMarksTheNewestStone) {
    Play(false);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"", "", ""}));
    ASSERT_TRUE(DotShown(table));
    // The dot is compared with the cell of the third stone, (7, 8), within a small tolerance for
    // float positions.
    const platform::Vector3 dot = table.Board().gomokeLastPoint->GetTransform().Position();
    const platform::Vector3 newest = table.Cell(7, 8)->GetTransform().Position();
    EXPECT_NEAR(dot.x, newest.x, 1e-3);
    EXPECT_NEAR(dot.y, newest.y, 1e-3);
}

TEST(GomokuMoveNumbersResume, AContinuedGameShowsItsNumbers) {
    test::TempDataFolder folder;
    auto prefs = std::make_shared<platform::PreferencesStore>(":memory:");
    prefs->SetInt(PrefKeys::kStoneNumbers, 1);
    // Both tables go through this with the same preferences. Each call makes a new SavedGameStore
    // on the same path, so the second table has to get the game from the file and not from an
    // object the first one filled. The stores are set before the game is chosen.
    const auto open = [&](test::PlayTable& table) {
        PlayerData* data = PlayerData::Instance();
        data->SetStore(prefs);
        data->SetSavedGames(
            std::make_shared<SavedGameStore>(folder.Path() / SavedGameStore::kFileName));
        table.ChooseGame(GameType::Gomoku);
    };
    {
        // The inner scope destroys the first table before the second is built, as when the program
        // is closed and opened again.
        test::PlayTable table;
        open(table);
        table.Logic()->EnterGame(GameModel::Double, 0);
        for (const Vector2Int p : kStones) {
            table.Logic()->PutChess(p);
        }
        // Nothing here asks for a save: placing stones is enough to leave a game to continue.
        ASSERT_TRUE(table.Logic()->HasSavedGame());
    }
    test::PlayTable table;
    open(table);
    ASSERT_TRUE(table.Logic()->ContinueGame());
    // The numbers follow the order of the moves, so the saved game must bring back that order and
    // not just the position.
    EXPECT_EQ(NumberOn(table, kStones[0]), "1");
    EXPECT_EQ(NumberOn(table, kStones[1]), "2");
    EXPECT_EQ(NumberOn(table, kStones[2]), "3*");
    EXPECT_FALSE(DotShown(table));
}

}  // namespace
}  // namespace qipan
