/*
 * Collects log messages through a listener registered for the object's lifetime, and lets
 * expect-log search the ones that arrived since it last looked.
 */
#include "automation/ScenarioLogLines.h"

#include <utility>

#include "automation/ScenarioRunner.h"
#include "automation/ScenarioScript.h"

namespace qipan {

ScenarioLogLines::ScenarioLogLines() {
    handle_ = platform::Logger::Platform().AddListener(
        [this](const std::string& message, const std::string&, platform::LogType) {
            const std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(message);
        });
}

ScenarioLogLines::~ScenarioLogLines() {
    // The listener captures this, so it must not outlive the object.
    platform::Logger::Platform().RemoveListener(handle_);
}

std::vector<std::string> ScenarioLogLines::TakeNew() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(lines_, {});
}

// Takes the whole list whether or not the text is found: if the lines are a, b, c and b matches, c
// is gone for the next expect-log as well.
std::optional<std::string> ScenarioRunner::ExpectLog(const ScenarioCommand& command) {
    const std::vector<std::string> lines = log_->TakeNew();
    const std::string wanted = ScenarioScript::Unquote(command.text);
    std::string last;
    for (const std::string& line : lines) {
        if (line.find(wanted) != std::string::npos) {
            return std::nullopt;
        }
        last = line;
    }
    return "no log line since the last expect-log holds it (" + std::to_string(lines.size()) +
           " lines" + (last.empty() ? std::string() : ", the last: " + last) + ")";
}

}  // namespace qipan
