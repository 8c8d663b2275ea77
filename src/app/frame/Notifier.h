// Notifier: a small sender that finds the message center on first use.
#pragma once

#include <cstdint>

#include "app/frame/MessageCenter.h"

namespace qipan {

class Notifier {
public:
    MessageCenter& MsgCenter();
    void SendNotification(std::uint32_t msgID, const MessageContent& data = {});

private:
    MessageCenter* msgCenter_ = nullptr;
};

}  // namespace qipan
