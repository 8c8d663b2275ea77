/*
 * Keeps the current on/off state and an ordered log of calls; repeated starts or stops are each
 * logged.
 */
#include "platform/headless/RecordingTextInputHost.h"

namespace qipan::platform {

void RecordingTextInputHost::StartTextInput() {
    active_ = true;
    calls_.push_back(Call::Start);
}

void RecordingTextInputHost::StopTextInput() {
    active_ = false;
    calls_.push_back(Call::Stop);
}

}  // namespace qipan::platform
