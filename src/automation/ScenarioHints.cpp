// The scenario command on the floating hints:
//   expect-hint TEXT   one of the hints in view shows TEXT (its "Info" line)
// Hints stack and their objects are reused, so a script names the text, not
// the item.
#include "automation/ScenarioRunner.h"
#include "automation/ScenarioScript.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "screens/UIManager.h"

namespace qipan {

std::optional<std::string> ScenarioRunner::ExpectHint(const ScenarioCommand& command) {
    const std::string wanted = ScenarioScript::Unquote(command.text);
    if (wanted.empty()) {
        return "expected a text";
    }
    platform::Object* view = UIManager::Instance().GetView("HintUI");
    platform::Object* content = view != nullptr ? view->Find("BG/Content") : nullptr;
    if (content == nullptr || !content->ActiveInHierarchy()) {
        return "no hint is showing";
    }
    std::string shown;
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
        const platform::Object* item = content->Child(i);
        const platform::Object* info = item != nullptr ? item->Find("Info") : nullptr;
        const platform::Text* text =
            info != nullptr ? info->GetComponent<platform::Text>() : nullptr;
        if (text == nullptr || !info->ActiveInHierarchy()) {
            continue;
        }
        if (text->GetText() == wanted) {
            return std::nullopt;
        }
        shown += (shown.empty() ? "\"" : ", \"") + text->GetText() + "\"";
    }
    return shown.empty() ? "no hint is showing" : "the hints show " + shown;
}

}  // namespace qipan
