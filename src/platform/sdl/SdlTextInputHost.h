// SdlTextInputHost: the window's text input. SDL delivers typed text (and
// opens the input method or on-screen keyboard) only while text input is
// started; the host starts it while a text field has the focus and stops it
// otherwise. SDL starts text input with its video system, so the host stops
// it when made. SDL video must be up.
#pragma once

#include "platform/core/TextInputHost.h"

namespace qipan::platform {

class SdlTextInputHost : public TextInputHost {
public:
    SdlTextInputHost();

    void StartTextInput() override;
    void StopTextInput() override;
};

}  // namespace qipan::platform
