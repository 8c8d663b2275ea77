// FakeHost: a host application for tests that writes down every call (the
// method and its arguments as text) and answers yes: ads are on, every
// rewarded video and native ad is ready, every "showState" key is on, the
// channel is "oppo". Answers can be changed per method.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/HostActivity.h"

namespace qipan::test {

class FakeHost : public HostActivity {
public:
    FakeHost() {
        answers_["includeAD"] = true;
        answers_["hasAwardVideoAD"] = 3;
        answers_["showState"] = true;
        answers_["hasNative"] = true;
        answers_["openAwardVideoAD"] = true;
        answers_["copyContent"] = true;
        answers_["skipQQChat"] = true;
        answers_["GetChannelName"] = std::string("oppo");
    }

    HostValue Call(std::string_view method, const std::vector<HostValue>& args) override {
        std::string line(method);
        for (const HostValue& arg : args) {
            line += " " + Text(arg);
        }
        calls_.push_back(line);
        const auto it = answers_.find(std::string(method));
        return it == answers_.end() ? HostValue{} : it->second;
    }

    void Answer(const std::string& method, HostValue value) { answers_[method] = std::move(value); }
    // Every call as "method arg arg...", oldest first.
    const std::vector<std::string>& Calls() const { return calls_; }
    // The calls of one method.
    std::vector<std::string> CallsOf(std::string_view method) const {
        std::vector<std::string> out;
        for (const std::string& call : calls_) {
            if (call == method || call.rfind(std::string(method) + " ", 0) == 0) {
                out.push_back(call);
            }
        }
        return out;
    }
    std::size_t Count(std::string_view method) const { return CallsOf(method).size(); }
    void Clear() { calls_.clear(); }

private:
    static std::string Text(const HostValue& value) {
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

    std::vector<std::string> calls_;
    std::map<std::string, HostValue> answers_;
};

}  // namespace qipan::test
