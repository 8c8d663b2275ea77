// ScenarioLogLines: the platform log's messages written while it exists,
// kept for the scenario command expect-log. Messages may come from worker
// threads (the engines log from their searches), so the list is locked.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/log/Logger.h"

namespace qipan {

class ScenarioLogLines {
public:
    ScenarioLogLines();
    ~ScenarioLogLines();
    ScenarioLogLines(const ScenarioLogLines&) = delete;
    ScenarioLogLines& operator=(const ScenarioLogLines&) = delete;

    // The messages written since the previous call (or since construction).
    std::vector<std::string> TakeNew();

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    platform::LogListenerHandle handle_ = 0;
};

}  // namespace qipan
