// IObserver: a receiver of MessageCenter messages.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/frame/MessageContent.h"

namespace qipan {

class IObserver {
public:
    virtual ~IObserver() = default;

    // After the observer was registered.
    virtual void OnRegister() {}
    // After the observer was removed.
    virtual void OnRemove() {}
    // The message ids this observer listens to; no list = it listens to nothing
    // and is never registered.
    virtual std::optional<std::vector<std::uint32_t>> NotificationRegister() = 0;
    virtual void NotificationHandle(std::uint32_t msgID, const MessageContent& content) = 0;
};

}  // namespace qipan
