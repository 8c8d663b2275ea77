/*
 * Loads a script, starts the headless application, steps its first frame and lets a ScenarioRunner
 * execute the commands, turning each early end into an exit code.
 */
#include "automation/ScenarioFile.h"

#include <ostream>

#include "app/Main.h"
#include "automation/HeadlessApp.h"
#include "automation/ScenarioRunner.h"
#include "automation/ScenarioScript.h"

namespace qipan {

int RunScenarioFile(const std::filesystem::path& script, const std::filesystem::path& assets,
                    const AppOptions& options, std::ostream& out, std::ostream& err,
                    std::function<int()> stopSource) {
    std::string error;
    const auto commands = ScenarioScript::Load(script, error);
    if (!commands) {
        err << "qipan: " << error << '\n';
        return 1;
    }
    // Declared before the runner, which works on it, so that it is destroyed after the runner.
    HeadlessApp app(assets, options);
    ScenarioRunner runner(app, out);
    runner.SetStopSource(std::move(stopSource));
    // The first frame runs the start-up sequence and opens the first screen.
    runner.StepFrames(1);
    if (const Main* root = app.Roots().app; root != nullptr && !root->FatalError().empty()) {
        err << "qipan: " << root->FatalError() << '\n';
        return 1;
    }
    // A stop during the first frame ends here before any command runs; signal 15, for example,
    // gives 143.
    if (runner.StopSignal() != 0) {
        return 128 + runner.StopSignal();
    }
    return runner.Run(*commands, script.filename().string(), err);
}

}  // namespace qipan
