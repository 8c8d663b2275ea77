/*
 * Forwards messages to the message center, looking its address up once and keeping it for later
 * sends.
 */
#include "app/frame/Notifier.h"

namespace qipan {

MessageCenter& Notifier::MsgCenter() {
    if (msgCenter_ == nullptr) {
        msgCenter_ = &MessageCenter::Instance();
    }
    return *msgCenter_;
}

void Notifier::SendNotification(std::uint32_t msgID, const MessageContent& data) {
    MsgCenter().NotifyObserver(msgID, data);
}

}  // namespace qipan
