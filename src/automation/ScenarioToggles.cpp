// The scenario command on toggles (switches, page dots):
//   expect-toggle PATH on|off   the toggle at PATH is on or off
#include "automation/ScenarioRunner.h"
#include "platform/core/Object.h"
#include "platform/ui/Toggle.h"

namespace qipan {

std::optional<std::string> ScenarioRunner::ExpectToggle(const ScenarioCommand& command) {
    if (command.words.size() != 2 || (command.words[1] != "on" && command.words[1] != "off")) {
        return "expected a toggle path and on or off";
    }
    const Resolved resolved = ResolveControl(command.words[0]);
    if (resolved.control == nullptr) {
        return resolved.error;
    }
    const auto* toggle = resolved.control->GetComponent<platform::Toggle>();
    if (toggle == nullptr) {
        return "the control is no toggle";
    }
    if (toggle->IsOn() != (command.words[1] == "on")) {
        return std::string("the toggle is ") + (toggle->IsOn() ? "on" : "off");
    }
    return std::nullopt;
}

}  // namespace qipan
