// The scenario runner's `type` in the whole application, headless, as
// `qipan --headless --script` runs it (no frame drawn): the level-number
// entry of the Chinese chess menu takes texts of 250 to 16,000 characters,
// one character per frame as a keyboard sends them (the field keeps its
// first 10). Wall time per text, and per character; beside it one idle
// frame of the same menu, the floor a character's frame stands on.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "ScreenBenchApp.h"
#include "app/Main.h"
#include "app/frame/Scheduler.h"
#include "automation/HeadlessApp.h"
#include "automation/ScenarioRunner.h"
#include "automation/ScenarioScript.h"
#include "platform/core/Object.h"
#include "platform/ui/InputField.h"
#include "screens/HintManager.h"
#include "screens/UIManager.h"

namespace qipan {
namespace {

using bench::StartOnce;

constexpr const char* kField = "CCMenuUI/Editor/InputField";

// Digits and letters in turn: the field takes every one of them.
std::string TextOf(std::int64_t length) {
    std::string text;
    text.reserve(static_cast<std::size_t>(length));
    for (std::int64_t i = 0; i < length; ++i) {
        text += static_cast<char>(i % 2 == 0 ? '0' + i % 10 : 'a' + i % 26);
    }
    return text;
}

// The application as the script program runs it: headless on the build's
// assets, a scenario runner, nothing drawn.
struct ScriptApp {
    ScriptApp() : app(bench::Assets(), Options()), runner(app, out) { runner.StepFrames(1); }

    // The first failure of the lines, or empty.
    std::string Play(std::string_view script) {
        for (const ScenarioCommand& command : ScenarioScript::Parse(script)) {
            if (auto failure = runner.Execute(command)) {
                return command.source.substr(0, 100) + ": " + *failure;
            }
        }
        return {};
    }

    static AppOptions Options() {
        AppOptions options;
        options.seed = 1;
        return options;
    }

    std::ostringstream out;
    HeadlessApp app;
    ScenarioRunner runner;
};

// The application on the Chinese chess menu, or the reason it is not.
std::string OpenMenu(std::unique_ptr<ScriptApp>& script) {
    if (!StartOnce()) {
        return "SDL did not start";
    }
    script = std::make_unique<ScriptApp>();
    const Main* root = script->app.Roots().app;
    if (root == nullptr || !root->FatalError().empty()) {
        return root == nullptr ? "no application" : root->FatalError();
    }
    return script->Play("wait 1\nexpect-showing CCMenuUI\n");
}

// As the program does after its run: the screen singletons emptied once the
// application has gone, so the next benchmark's starts afresh.
struct ScriptHolder {
    std::unique_ptr<ScriptApp> script;
    ~ScriptHolder() {
        script.reset();
        UIManager::ReleaseInstance();
        HintManager::ReleaseInstance();
        Scheduler::Instance().Clear();
    }
};

std::string FieldText() {
    platform::Object* view = UIManager::Instance().GetView("CCMenuUI");
    platform::Object* field = view != nullptr ? view->Find("Editor/InputField") : nullptr;
    const platform::InputField* input =
        field != nullptr ? field->GetComponent<platform::InputField>() : nullptr;
    return input != nullptr ? input->GetText() : std::string("(no field)");
}

void BM_ScenarioType(benchmark::State& state) {
    ScriptHolder holder;
    if (const std::string failure = OpenMenu(holder.script); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    const std::string text = TextOf(state.range(0));
    const std::string line = std::string("type ") + kField + " \"" + text + "\"\n";
    double seconds = 0.0;
    for (auto _ : state) {
        const auto t0 = bench::Clock::now();
        const std::string failure = holder.script->Play(line);
        seconds += std::chrono::duration<double>(bench::Clock::now() - t0).count();
        if (!failure.empty()) {
            state.SkipWithError(failure.substr(0, 200).c_str());
            return;
        }
    }
    // What a player would see in the field: the text's first 10 characters.
    if (FieldText() != text.substr(0, 10)) {
        state.SkipWithError(("the field holds \"" + FieldText() + "\"").c_str());
        return;
    }
    state.SetComplexityN(state.range(0));
    state.counters["us_per_char"] =
        seconds * 1e6 /
        (static_cast<double>(state.range(0)) * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ScenarioType)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Complexity(benchmark::oN);

// One frame of the menu with nothing to do: events, update, layout.
void BM_ScenarioIdleFrame(benchmark::State& state) {
    ScriptHolder holder;
    if (const std::string failure = OpenMenu(holder.script); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    for (auto _ : state) {
        holder.script->app.StepFrame();
    }
}
BENCHMARK(BM_ScenarioIdleFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace qipan
