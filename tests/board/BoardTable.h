// BoardTable: the board and its input in a headless scene on a driven
// clock, as the application lays them out: the scene in design units
// (720 x 1280), the interface root a scaled canvas with the screen camera
// "UICamera" (whose screen size the test chooses), the board built from its
// templates in the runtime assets folder, the game flow with the engine of
// the chosen game bound to this build's libraries, and the pointer router.
// Pointer helpers press, drag and release at canvas points; every sound and
// hint is recorded.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/frame/GameData.h"
#include "app/frame/Loom.h"
#include "app/frame/MessageCenter.h"
#include "app/frame/MessageID.h"
#include "app/frame/Scheduler.h"
#include "app/frame/SingletonRoot.h"
#include "board/BoardKinds.h"
#include "board/BoardScene.h"
#include "board/ChessOperateManager.h"
#include "board/CnChessInfo.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "engines/AIInterface.h"
#include "game/GameLogic.h"
#include "media/GamePools.h"
#include "media/HintService.h"
#include "media/ResourceManager.h"
#include "media/SoundService.h"
#include "media/StoreAssetSource.h"
#include "platform/assets/AssetStore.h"
#include "platform/core/Canvas.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/PointerInput.h"
#include "platform/input/PointerRouter.h"
#include "platform/input/ScreenCamera.h"
#include "platform/time/DrivenClock.h"
#include "support/EngineLibraries.h"
#include "support/TempDataFolder.h"

namespace qipan::test {

class BoardTable {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit BoardTable(platform::Vector2 screen = {1080.0F, 1920.0F}) {
        scene.SetScreenSize(platform::ScreenCamera::kDesignSize);
        main = scene.CreateObject("Main");
        SingletonRoot::Set(main);
        Scheduler::Instance().Clear();
        Scheduler::Instance().SetClock(&clock);
        MessageCenter::Instance().Initialize();
        Loom::Current();
        SoundService::SetPlayer(
            [this](const std::string& name, float, float) { sounds.push_back(name); });
        HintService::SetDisplays([this](const std::string& text) { hints.push_back(text); },
                                 [this](std::uint32_t id) { hints.push_back(std::to_string(id)); });

        auto store = std::make_shared<platform::AssetStore>(
            std::filesystem::path(QIPAN_TEST_BUILD_DIR) / "assets");
        BoardKinds::Register(store->Factory());
        ResourceManager::Instance()->SetAssetSource(std::make_shared<StoreAssetSource>(store));

        uiRoot = scene.CreateObject("UIRoot");
        uiRoot->AddComponent<platform::RectTransform>();
        uiRoot->AddComponent<platform::CanvasScaler>();
        uiRoot->AddComponent<platform::Canvas>();
        camera = uiRoot->CreateChild("UICamera")->AddComponent<platform::ScreenCamera>();
        camera->SetScreenSize(screen);
        platform::Object* holder = uiRoot->CreateChild("GameUI");
        auto* rect = holder->AddComponent<platform::RectTransform>();
        rect->SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
        rect->SetSizeDelta({0.0F, 0.0F});
        board = BoardScene::Build(*holder);
        GameDrawManager::Instance()->Initialize();
        logic = GameLogic::Instance();
    }

    ~BoardTable() {
        if (logic != nullptr) {
            logic->LeaveGame();
        }
        Loom::WaitForJobs();
        SoundService::SetPlayer({});
        HintService::SetDisplays({}, {});
        Scheduler::Instance().Clear();
        Scheduler::Instance().SetClock(nullptr);
        SingletonRoot::Clear(main);
    }
    BoardTable(const BoardTable&) = delete;
    BoardTable& operator=(const BoardTable&) = delete;

    // As the start screen does: the engine wrapper, the game type, the board.
    void ChooseGame(GameType type) {
        logic->GameType(type);
        logic->AI(CommonAIEngine::AIInterface::CreatePlugin(type, BuildEngineBinding()));
        MessageCenter::Instance().SendNotification(MessageID::GAME_CHANGEGAME, {type});
    }
    // A game of `type` in `model`, started and settled (stage Start).
    void Start(GameType type, GameModel model) {
        ChooseGame(type);
        logic->EnterGame(model, 1);
        Settle(0.1);
    }

    GameDrawManager& Board() const { return *GameDrawManager::Instance(); }
    ChessOperateManager& Input() const { return *ChessOperateManager::Instance(); }
    LevelTile* Cell(int x, int y) const {
        return Board().GetLevelTileByIndex(platform::Vector2Int{x, y});
    }

    // The Chinese chess piece on (x, y), or 0 for an empty point.
    EChessType CodeAt(int x, int y) const {
        const BlockTile* piece = Cell(x, y)->mBlockTile.Get();
        auto info =
            piece != nullptr ? std::dynamic_pointer_cast<CnChessInfo>(piece->Info()) : nullptr;
        return info != nullptr ? info->chesstype : static_cast<EChessType>(0);
    }
    // The piece on (x, y) is lifted (chosen or held).
    bool Lifted(int x, int y) const {
        const BlockTile* piece = Cell(x, y)->mBlockTile.Get();
        return piece != nullptr && piece->GetObject().Find("shadowUp")->ActiveSelf();
    }
    // (x, y) carries a legal-move dot.
    bool Legal(int x, int y) const { return Cell(x, y)->mMapTileBg->legalPoint()->ActiveSelf(); }
    // The piece on (x, y) is marked as one the chosen piece can take.
    bool Capture(int x, int y) const {
        const BlockTile* piece = Cell(x, y)->mBlockTile.Get();
        return piece != nullptr && piece->GetObject().Find("capture")->ActiveSelf();
    }
    // The canvas point at the centre of a cell.
    platform::Vector2 CanvasOf(int x, int y) const {
        return Cell(x, y)->GetTransform().Position().XY();
    }
    bool Shown(const platform::WeakRef<platform::Object>& ref) const {
        return ref && ref->ActiveInHierarchy();
    }

    // One frame: the clock, the pointer events, the scheduler, the scene.
    void Frame(double seconds = kFrame) {
        clock.Step(seconds);
        pointers.Dispatch();
        Scheduler::Instance().Update();
        scene.Update();
    }
    // Frames over `seconds`, waiting for worker searches after each.
    void Settle(double seconds) {
        const double end = clock.Time() + seconds;
        while (clock.Time() < end - 1e-9) {
            Frame();
            Loom::WaitForJobs();
        }
    }

    void Press(platform::Vector2 at) { Send(platform::PointerPhase::Press, at, true); }
    void Move(platform::Vector2 to) { Send(platform::PointerPhase::Move, to, true); }
    void Release(platform::Vector2 at) { Send(platform::PointerPhase::Release, at, false); }
    void Tap(platform::Vector2 at) {
        Press(at);
        Release(at);
    }

    // First: the progress store the game opens lives here, not in the
    // player's data folder.
    test::TempDataFolder dataFolder;
    platform::DrivenClock clock;
    platform::Scene scene{clock};
    platform::PointerInput pointers;
    platform::PointerRouter router{scene, pointers};
    std::vector<std::string> sounds;
    std::vector<std::string> hints;
    platform::Object* main = nullptr;
    platform::Object* uiRoot = nullptr;
    platform::Object* board = nullptr;
    platform::ScreenCamera* camera = nullptr;
    GameLogic* logic = nullptr;

private:
    void Send(platform::PointerPhase phase, platform::Vector2 at, bool pressed) {
        platform::PointerEvent event;
        event.phase = phase;
        event.x = at.x;
        event.y = at.y;
        event.pressed = pressed;
        pointers.Push(event);
        Frame();
    }
};

}  // namespace qipan::test
