#include "app/Main.h"

#include "Config/ConfigManager.h"
#include "app/CCMenuState.h"
#include "app/GameState.h"
#include "app/GlobalState.h"
#include "app/InitState.h"
#include "app/MenuState.h"
#include "app/frame/MessageCenter.h"
#include "app/frame/Scheduler.h"
#include "app/frame/SingletonRoot.h"
#include "board/GameDrawManager.h"
#include "data/PlayerData.h"
#include "media/SoundManager.h"
#include "platform/core/Scene.h"
#include "platform/time/Clock.h"

namespace qipan {

Main::Main() : startupSteps_(DefaultStartupSteps()) {}

// The order of start-up: the configuration tables, the sound players, the
// message registry, the screen manager (the screens insert it after the
// registry), the board's registration, the ad manager and the privacy
// notice, then the states.
std::vector<Main::StartupStep> Main::DefaultStartupSteps() {
    return {
        {"SetTargetFrameRate",
         [](Main& main) {
             if (platform::Clock* clock = main.GetClock()) {
                 clock->SetTargetFrameRate(kTargetFrameRate);
             }
         }},
        // The game cannot run without its tables: a table that is missing or
        // unreadable ends the start-up here. The Chinese chess tables are
        // read too (and put back), so that a broken one stops the start-up
        // whichever game the player will choose.
        {"ConfigManager.LoadConfig(Gomoku)",
         [](Main& main) {
             ConfigManager& config = ConfigManager::Instance();
             if (!config.LoadConfig(GameType::Gomoku) || !config.CheckConfig(GameType::CnChess)) {
                 main.Fail(config.LastError());
                 return;
             }
             // The progress store counts levels over the current level table.
             if (PlayerData* player = PlayerData::Instance()) {
                 player->SetLevelTableSource([] {
                     std::vector<std::uint32_t> ids;
                     if (const auto& levels = ConfigManager::Instance().SmallLevelData) {
                         for (const auto& level : levels->GetDataList()) {
                             ids.push_back(level->ID);
                         }
                     }
                     return ids;
                 });
             }
         }},
        // The players and the stored sound switch.
        {"SoundManager.Initialize",
         [](Main&) {
             if (SoundManager* sound = SoundManager::Instance()) {
                 sound->Initialize();
             }
         }},
        {"MessageCenter.Initialize", [](Main&) { MessageCenter::Instance().Initialize(); }},
        {"GameDrawManager.Initialize",
         [](Main&) {
             if (GameDrawManager* board = GameDrawManager::Instance()) {
                 board->Initialize();
             }
         }},
        {"InitGameState", [](Main& main) { main.InitGameState(); }},
        {"ChangeState(InitState)", [](Main& main) { main.ChangeState(InitState::StateName); }},
        {"SetGlobalStateState(GlobalState)",
         [](Main& main) { main.stateMachine_.SetGlobalStateState(GlobalState::StateName); }},
    };
}

void Main::Initialize() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    for (std::size_t i = 0; i < startupSteps_.size(); ++i) {
        // Copy: a step may add steps of its own.
        const StartupStep step = startupSteps_[i];
        if (step.run) {
            step.run(*this);
        }
        if (!fatalError_.empty()) {
            return;
        }
        completedSteps_.push_back(step.name);
    }
}

void Main::Fail(std::string message) {
    if (fatalError_.empty()) {
        fatalError_ = message.empty() ? std::string("start-up failed") : std::move(message);
    }
}

void Main::InitGameState() {
    stateMachine_.AddState<InitState>();
    stateMachine_.AddState<GlobalState>();
    stateMachine_.AddState<MenuState>();
    stateMachine_.AddState<CCMenuState>();
    stateMachine_.AddState<GameState>();
}

void Main::UnInitGmaeState() {
    stateMachine_.RemoveState<InitState>();
    stateMachine_.RemoveState<GlobalState>();
    stateMachine_.RemoveState<MenuState>();
    stateMachine_.RemoveState<CCMenuState>();
    stateMachine_.RemoveState<GameState>();
}

void Main::ShowGameUI(const std::string& screenName) {
    if (presenter_) {
        presenter_(screenName);
    }
}

platform::Clock* Main::GetClock() const {
    platform::Scene* scene = GetObject().GetScene();
    return scene != nullptr ? &scene->GetClock() : nullptr;
}

double Main::GameTime() const {
    const platform::Clock* clock = GetClock();
    return clock != nullptr ? clock->Time() : 0.0;
}

// The root does not take the singleton slot on activation; it announces
// itself as the home of the component singletons and stays findable.
// Objects here live as long as the scene, so nothing needs marking to
// survive scene changes.
void Main::Awake() {
    Register();
    if (SingletonRoot::Get() == nullptr) {
        SingletonRoot::Set(&GetObject());
    }
    if (platform::Clock* clock = GetClock()) {
        Scheduler::Instance().SetClock(clock);
    }
}

void Main::Start() {
    Initialize();
}

void Main::Update() {
    // The tables are packaged with the game: when a game's tables cannot be
    // loaded (the start screen's choice), the game cannot go on with the
    // other game's tables, and ends as at start-up.
    if (fatalError_.empty() && ConfigManager::HasInstance() &&
        !ConfigManager::Instance().LastError().empty()) {
        Fail(ConfigManager::Instance().LastError());
    }
    if (!fatalError_.empty()) {
        return;
    }
    Scheduler::Instance().Update();
    stateMachine_.Update();
}

void Main::OnDestroy() {
    SingletonRoot::Clear(&GetObject());
    // The scene's clock may go with the scene: the scheduler forgets it.
    if (Scheduler::Instance().GetClock() == GetClock()) {
        Scheduler::Instance().SetClock(nullptr);
    }
}

}  // namespace qipan
