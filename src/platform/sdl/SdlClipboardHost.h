// SdlClipboardHost: the desktop's clipboard through SDL. SDL video must be up.
#pragma once

#include "platform/core/ClipboardHost.h"

namespace qipan::platform {

class SdlClipboardHost : public ClipboardHost {
public:
    std::string GetText() override;
    bool SetText(const std::string& text) override;
};

}  // namespace qipan::platform
