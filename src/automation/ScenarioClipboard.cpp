// The scenario commands on the clipboard of the headless host:
//   set-clipboard TEXT      puts TEXT there (quotes removed, \n a line break)
//   expect-clipboard TEXT   the clipboard holds TEXT somewhere
#include "automation/ScenarioRunner.h"
#include "automation/ScenarioScript.h"

namespace qipan {

std::optional<std::string> ScenarioRunner::SetClipboard(const ScenarioCommand& command) {
    app_.Clipboard().SetText(ScenarioScript::Unescaped(ScenarioScript::Unquote(command.text)));
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::ExpectClipboard(const ScenarioCommand& command) {
    const std::string wanted = ScenarioScript::Unescaped(ScenarioScript::Unquote(command.text));
    if (wanted.empty()) {
        return "expected a text";
    }
    const std::string held = app_.Clipboard().GetText();
    if (held.find(wanted) == std::string::npos) {
        return "the clipboard holds \"" + held + "\"";
    }
    return std::nullopt;
}

}  // namespace qipan
