/*
 * Stands in for the host application by noting each call as one line of text and answering from a
 * fixed table, so that Count can later search those lines by method name.
 */
#include "automation/ScenarioHost.h"

#include <algorithm>

namespace qipan {

namespace {

std::string Text(const HostValue& value) {
    if (const auto* b = std::get_if<bool>(&value)) {
        return *b ? "true" : "false";
    }
    if (const auto* i = std::get_if<int>(&value)) {
        return std::to_string(*i);
    }
    if (const auto* s = std::get_if<std::string>(&value)) {
        return *s;
    }
    return "-";
}

}  // namespace

HostValue ScenarioHost::Call(std::string_view method, const std::vector<HostValue>& args) {
    std::string line(method);
    for (const HostValue& arg : args) {
        line += " " + Text(arg);
    }
    // Noted before the answer is chosen, so methods without an entry below are counted too.
    calls_.push_back(line);
    if (method == "hasAwardVideoAD") {
        return 3;  // a video is ready
    }
    if (method == "GetChannelName") {
        return std::string("oppo");
    }
    if (method == "includeAD" || method == "showState" || method == "hasNative" ||
        method == "openAwardVideoAD" || method == "copyContent" || method == "skipQQChat") {
        return true;
    }
    return {};
}

std::size_t ScenarioHost::Count(std::string_view method) const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const std::string& c) {
            // The space after the name keeps a count of "show" from including "showState" calls.
            return c == method || c.rfind(std::string(method) + " ", 0) == 0;
        }));
}

}  // namespace qipan
