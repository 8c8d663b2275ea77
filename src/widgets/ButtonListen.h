// ButtonListen: attaches a click handler to a bound button control, when the
// template has it (an absent control is left unbound, as screens expect).
#pragma once

#include <functional>
#include <utility>

#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"

namespace qipan {

inline void ListenClick(const platform::WeakRef<platform::Button>& button,
                        std::function<void()> handler) {
    if (platform::Button* b = button.Get()) {
        b->OnClick().AddListener(std::move(handler));
    }
}

}  // namespace qipan
