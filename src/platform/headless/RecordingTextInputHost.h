// RecordingTextInputHost: the headless host's text input. There is no
// keyboard to turn on; it records the calls so that tests and scripts can
// check when the host was asked to take typed text.
#pragma once

#include <vector>

#include "platform/core/TextInputHost.h"

namespace qipan::platform {

class RecordingTextInputHost : public TextInputHost {
public:
    enum class Call { Start, Stop };

    void StartTextInput() override;
    void StopTextInput() override;

    // True between a start and the next stop.
    bool Active() const { return active_; }
    const std::vector<Call>& Calls() const { return calls_; }

private:
    bool active_ = false;
    std::vector<Call> calls_;
};

}  // namespace qipan::platform
