// ScenarioHost: the phone's host application as a scenario plays it: it
// answers yes (ads on, every rewarded video and native ad ready, every
// "showState" key on, the "oppo" channel), writes down every call, and
// leaves its callbacks (a finished video, a closed ad) to the script.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/HostActivity.h"

namespace qipan {

class ScenarioHost : public HostActivity {
public:
    HostValue Call(std::string_view method, const std::vector<HostValue>& args) override;

    // Every call as "method arg arg...", oldest first.
    const std::vector<std::string>& Calls() const { return calls_; }
    std::size_t Count(std::string_view method) const;

private:
    std::vector<std::string> calls_;
};

}  // namespace qipan
