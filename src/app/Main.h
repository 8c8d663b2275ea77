// Main: the application root. A component singleton on the root object
// "Main" that lives for the whole process. It runs the start-up sequence
// once when it first starts, owns the application StateMachine, and every
// frame ticks the Scheduler and then the state machine.
//
// Start-up runs an ordered list of named steps (StartupSteps); services of
// later parts of the application join the list at their place in the
// order. CompletedStartupSteps() tells which steps ran, in order. A step
// that cannot do without what failed calls Fail: start-up stops there and
// FatalError() holds the message, on which the program ends (non-zero exit).
//
// Screens are opened through a presenter the screen manager connects
// (SetScreenPresenter); until one is connected, ShowGameUI shows nothing.
// Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/frame/MonoSingleton.h"
#include "app/frame/StateMachine.h"

namespace qipan {

namespace platform {
class Clock;
}  // namespace platform

class Main : public MonoSingleton<Main> {
public:
    struct StartupStep {
        std::string name;
        std::function<void(Main&)> run;
    };
    using ScreenPresenter = std::function<void(const std::string& screenName)>;

    Main();

    // Opens the level editor instead of the start and Gomoku menu screens.
    bool isEditorLevel = false;

    // The reaction to a finished share; stored here, never run by Main.
    inline static std::function<void()> ShareCallBack;
    static void SetShareCallBack(std::function<void()> callback) {
        ShareCallBack = std::move(callback);
    }

    StateMachine& GetStateMachine() { return stateMachine_; }

    // The start-up sequence; runs once (later calls do nothing).
    void Initialize();
    void InitGameState();
    void UnInitGmaeState();
    bool ChangeState(std::string_view name) { return stateMachine_.ChangeState(name); }
    void QuitGame() {}
    void Uninitialize() {}

    std::vector<StartupStep>& StartupSteps() { return startupSteps_; }
    // Stops the start-up after the running step; the first message is kept
    // (already logged by whoever failed).
    void Fail(std::string message);
    const std::string& FatalError() const { return fatalError_; }
    const std::vector<std::string>& CompletedStartupSteps() const { return completedSteps_; }

    void SetScreenPresenter(ScreenPresenter presenter) { presenter_ = std::move(presenter); }
    void ShowGameUI(const std::string& screenName);

    // The scene's clock (null outside a scene) and its game time in seconds.
    platform::Clock* GetClock() const;
    double GameTime() const;

    static constexpr int kTargetFrameRate = 60;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static std::vector<StartupStep> DefaultStartupSteps();

    StateMachine stateMachine_;
    std::vector<StartupStep> startupSteps_;
    std::vector<std::string> completedSteps_;
    ScreenPresenter presenter_;
    std::string fatalError_;
    bool initialized_ = false;
};

}  // namespace qipan
