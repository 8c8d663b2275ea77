// The scenario commands that read what the application played.
#include <fmt/format.h>

#include <ostream>

#include "automation/ScenarioRunner.h"

namespace qipan {

// Each call moves the mark to the end of the history, so a sound is returned once: with 3 seen and
// 5 in the history, entries 3 and 4 come back.
std::vector<std::string> ScenarioRunner::NewSounds() {
    const auto& history = app_.Audio().History();
    std::vector<std::string> names;
    for (std::size_t i = soundsSeen_; i < history.size(); ++i) {
        names.push_back(history[i].clip);
    }
    soundsSeen_ = history.size();
    return names;
}

std::optional<std::string> ScenarioRunner::ExpectSounds(const ScenarioCommand& command) {
    // The sounds are consumed even when the comparison fails. Order and repeats count.
    const std::vector<std::string> played = NewSounds();
    if (played == command.words) {
        return std::nullopt;
    }
    std::string list;
    for (const std::string& name : played) {
        list += (list.empty() ? "" : " ") + name;
    }
    return "the sounds played were: " + (list.empty() ? std::string("none") : list);
}

std::optional<std::string> ScenarioRunner::LogSounds() {
    // Reads the history directly because NewSounds returns only the names, but moves the same
    // mark. A looping clip "a" at half volume prints "sound a 0.50 loop".
    const auto& history = app_.Audio().History();
    for (std::size_t i = soundsSeen_; i < history.size(); ++i) {
        out_ << fmt::format("sound {} {:.2f}{}", history[i].clip, history[i].settings.volume,
                            history[i].settings.loop ? " loop" : "")
             << '\n';
    }
    soundsSeen_ = history.size();
    return std::nullopt;
}

}  // namespace qipan
