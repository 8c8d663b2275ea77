// PlayTable: the game flow on a real board, headless, on a driven clock: a
// scene with the root "Main", the main-thread dispatcher, the scheduler on
// the scene's clock, the message center, the board built from its templates
// in a 720 x 1280 canvas on a 1080 x 1920 screen, and the engine wrapper of
// the chosen game bound to this build's engine libraries. It records every
// game-flow message, every sound and every hint.
//
// Frame() steps one frame without waiting for worker jobs; Settle() and
// RunUntil() wait for the running searches after each frame, so game time
// never runs ahead of a search (the times they see are game times).
#pragma once

#include <any>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/frame/GameData.h"
#include "app/frame/IObserver.h"
#include "app/frame/Loom.h"
#include "app/frame/MessageCenter.h"
#include "app/frame/MessageID.h"
#include "app/frame/Scheduler.h"
#include "app/frame/SingletonRoot.h"
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/ChessOperateManager.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "engines/AIInterface.h"
#include "engines/ChineseChessInterface.h"
#include "game/GameLogic.h"
#include "media/HintService.h"
#include "media/ResourceManager.h"
#include "media/SoundService.h"
#include "media/StoreAssetSource.h"
#include "platform/assets/AssetStore.h"
#include "platform/core/Canvas.h"
#include "platform/core/Scene.h"
#include "platform/input/PointerInput.h"
#include "platform/input/PointerRouter.h"
#include "platform/time/DrivenClock.h"
#include "support/EngineLibraries.h"
#include "support/TempDataFolder.h"

namespace qipan::test {

// Every message of the ids the game flow sends, in order.
class MessageLog : public IObserver {
public:
    struct Entry {
        std::uint32_t id;
        MessageContent content;
    };

    std::optional<std::vector<std::uint32_t>> NotificationRegister() override {
        return std::vector<std::uint32_t>{
            MessageID::UI_GAME_BTN_HINT, MessageID::GAME_START,
            MessageID::GAME_GAMEOVER,    MessageID::GAME_UPDATE_CHESS,
            MessageID::GAME_ENDCHESSPOS, MessageID::GAME_CNCHESS_BOARD};
    }
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override {
        entries.push_back({msgID, content});
    }
    void OnRegister() override {}
    void OnRemove() override {}

    std::vector<MessageContent> Of(std::uint32_t id) const {
        std::vector<MessageContent> out;
        for (const Entry& e : entries) {
            if (e.id == id) {
                out.push_back(e.content);
            }
        }
        return out;
    }
    std::vector<std::uint32_t> Ids() const {
        std::vector<std::uint32_t> out;
        for (const Entry& e : entries) {
            out.push_back(e.id);
        }
        return out;
    }
    void Clear() { entries.clear(); }

    std::vector<Entry> entries;
};

class PlayTable {
public:
    struct Options {
        GameType game = GameType::Gomoku;
        bool buildBoard = true;
    };

    PlayTable() : PlayTable(Options{}) {}
    explicit PlayTable(Options options) {
        scene.SetScreenSize({1080.0F, 1920.0F});
        main = scene.CreateObject("Main");
        SingletonRoot::Set(main);
        Scheduler::Instance().Clear();
        Scheduler::Instance().SetClock(&clock);
        MessageCenter::Instance().Initialize();
        MessageCenter::Instance().RegisterObserver(messages);
        Loom::Current();
        SoundService::SetPlayer(
            [this](const std::string& name, float, float) { sounds.push_back(name); });
        HintService::SetDisplays([this](const std::string& text) { hints.push_back(text); },
                                 [this](std::uint32_t id) { hints.push_back(std::to_string(id)); });
        if (options.buildBoard) {
            BuildBoard();
        }
        logic_ = GameLogic::Instance();
        ChooseGame(options.game);
    }

    ~PlayTable() {
        if (logic_ != nullptr) {
            logic_->LeaveGame();
        }
        Loom::WaitForJobs();
        MessageCenter::Instance().RemoveObserver(messages);
        SoundService::SetPlayer({});
        HintService::SetDisplays({}, {});
        Scheduler::Instance().Clear();
        Scheduler::Instance().SetClock(nullptr);
        SingletonRoot::Clear(main);
    }
    PlayTable(const PlayTable&) = delete;
    PlayTable& operator=(const PlayTable&) = delete;

    // As the start screen does: the wrapper, the game type, the board rebuilt.
    void ChooseGame(GameType type) {
        logic_->GameType(type);
        logic_->AI(CommonAIEngine::AIInterface::CreatePlugin(type, BuildEngineBinding()));
        MessageCenter::Instance().SendNotification(MessageID::GAME_CHANGEGAME, {type});
    }

    GameLogic* Logic() const { return logic_; }
    // The engine wrapper in use as the Chinese chess one; none in Gomoku.
    ChineseChessAIEngine::ChineseChessInterface* CnEngine() const {
        return dynamic_cast<ChineseChessAIEngine::ChineseChessInterface*>(logic_->AI().get());
    }
    GameDrawManager& Board() const { return *GameDrawManager::Instance(); }
    ChessOperateManager& Input() const { return *ChessOperateManager::Instance(); }
    MessageLog& Messages() { return messages; }
    double Now() const { return clock.Time(); }

    // One frame of `seconds` (1/60 s unless given); no wait for workers.
    void Frame(double seconds = kFrame) {
        clock.Step(seconds);
        Scheduler::Instance().Update();
        scene.Update();
    }
    // Frames over `seconds` of game time, waiting for searches after each.
    void Settle(double seconds) {
        const double end = clock.Time() + seconds;
        while (clock.Time() < end - 1e-9) {
            Frame();
            Loom::WaitForJobs();
        }
    }
    // Frames (waiting for searches) until `done` holds or `maxSeconds` of
    // game time have passed; whether it holds.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
        const double end = clock.Time() + maxSeconds;
        while (!done()) {
            if (clock.Time() >= end) {
                return false;
            }
            Frame();
            Loom::WaitForJobs();
        }
        return true;
    }

    LevelTile* Cell(int x, int y) const {
        return Board().GetLevelTileByIndex(platform::Vector2Int{x, y});
    }
    // The colour (or piece code for Chinese chess) on a cell; Watch / 0 when empty.
    ChessType ColourAt(int x, int y) const {
        const LevelTile* cell = Cell(x, y);
        const BlockTile* piece = cell != nullptr ? cell->mBlockTile.Get() : nullptr;
        return piece != nullptr && piece->Info() != nullptr ? piece->Info()->type
                                                            : ChessType::Watch;
    }
    // Cells that show a stone or piece (forbidden markers not counted).
    int PieceCount() const {
        int count = 0;
        for (const auto& ref : Board().mapList) {
            const LevelTile* cell = ref.Get();
            const BlockTile* piece = cell != nullptr ? cell->mBlockTile.Get() : nullptr;
            if (piece != nullptr && piece->Info() != nullptr &&
                piece->Info()->type != ChessType::Forbiden) {
                ++count;
            }
        }
        return count;
    }

    static constexpr double kFrame = 1.0 / 60.0;

    // First: the progress store the game opens lives here, not in the
    // player's data folder.
    TempDataFolder dataFolder;
    platform::DrivenClock clock;
    platform::Scene scene{clock};
    platform::PointerInput pointers;
    platform::PointerRouter router{scene, pointers};
    MessageLog messages;
    std::vector<std::string> sounds;
    std::vector<std::string> hints;
    platform::Object* main = nullptr;
    platform::Object* board = nullptr;

private:
    void BuildBoard() {
        auto store = std::make_shared<platform::AssetStore>(
            std::filesystem::path(QIPAN_TEST_BUILD_DIR) / "assets");
        BoardKinds::Register(store->Factory());
        ResourceManager::Instance()->SetAssetSource(std::make_shared<StoreAssetSource>(store));
        auto canvas = platform::Object::Create("MiddleCanvas");
        canvas->AddComponent<platform::CanvasScaler>()->SetMatchWidthOrHeight(0.0F);
        canvas->AddComponent<platform::Canvas>();
        platform::Object* root = scene.AddRoot(std::move(canvas));
        board = BoardScene::Build(*root);
        GameDrawManager::Instance()->Initialize();
    }

    GameLogic* logic_ = nullptr;
};

}  // namespace qipan::test
