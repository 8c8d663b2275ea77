// The scenario commands that play the phone's host application.
#include <memory>
#include <string>

#include "automation/ScenarioHost.h"
#include "automation/ScenarioRunner.h"
#include "automation/ScenarioScript.h"
#include "host/InlandSdkTools.h"

namespace qipan {

// Switches the played host on or off. The runner keeps its own reference to the host it hands to
// the bridge, since ExpectHostCalls reads the calls from it.
std::optional<std::string> ScenarioRunner::Host(const ScenarioCommand& command) {
    if (command.words.size() != 1 || (command.words[0] != "on" && command.words[0] != "off")) {
        return "expected on or off";
    }
    InlandSdkTools* sdk = InlandSdkTools::Instance();
    if (sdk == nullptr) {
        return "the host bridge is not there";
    }
    if (command.words[0] == "on") {
        // Repeating "host on" replaces the host, so its counts start again from zero.
        host_ = std::make_shared<ScenarioHost>();
        sdk->SetActivity(host_);
    } else {
        host_.reset();
        sdk->SetActivity(nullptr);
    }
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::HostCallback(const ScenarioCommand& command) {
    if (command.words.empty()) {
        return "expected a callback name and its text";
    }
    InlandSdkTools* sdk = InlandSdkTools::Instance();
    if (sdk == nullptr) {
        return "the host bridge is not there";
    }
    sdk->OnHostMessage(command.words[0], ScenarioScript::Unquote(command.restText));
    // One frame passes so that the application can react to the message before the next command
    // looks at it.
    StepFrames(1);
    return std::nullopt;
}

std::optional<std::string> ScenarioRunner::ExpectHostCalls(const ScenarioCommand& command) {
    std::size_t count = 0;
    // Only one to five digits are accepted, so the value is at most 99999 and std::stoul below
    // cannot throw.
    const bool counted = command.words.size() == 2 && !command.words[1].empty() &&
                         command.words[1].find_first_not_of("0123456789") == std::string::npos &&
                         command.words[1].size() < 6;
    if (!counted) {
        return "expected a method name and a count";
    }
    count = static_cast<std::size_t>(std::stoul(command.words[1]));
    if (!host_) {
        return "no host: run \"host on\" first";
    }
    // The total since the last "host on" must match exactly; reading it resets nothing.
    const std::size_t made = host_->Count(command.words[0]);
    if (made != count) {
        return "the host had " + std::to_string(made) + " such calls";
    }
    return std::nullopt;
}

}  // namespace qipan
