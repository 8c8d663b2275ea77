// MessageCenter: synchronous publish-subscribe by numbered message.
//
// Observers are called in registration order, on the sender's thread, before
// the send returns. The center keeps plain references; an observer must be
// removed before it is destroyed. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/frame/IObserver.h"
#include "app/frame/MessageContent.h"
#include "app/frame/Singleton.h"

namespace qipan {

class MessageCenter : public Singleton<MessageCenter> {
public:
    // Makes a new, empty registry; earlier registrations are forgotten.
    void Initialize();
    bool IsInitialized() const { return _observers.has_value(); }

    // Appends the observer to the list of every id it lists (no duplicate
    // check), then calls its OnRegister. An observer with no list is ignored.
    void RegisterObserver(IObserver& observer);
    // Removes one registration per listed id, then calls OnRemove.
    void RemoveObserver(IObserver& observer);

    // Calls every observer of `msgID` by index, re-reading the list's length
    // before each call: one added meanwhile is called in this dispatch, one
    // removed meanwhile makes the next one miss this message.
    void NotifyObserver(std::uint32_t msgID, const MessageContent& content = {});
    void SendNotification(std::uint32_t msgID, const MessageContent& content = {}) {
        NotifyObserver(msgID, content);
    }

    // Observers registered for `msgID` (0 when the id has no list).
    std::size_t ObserverCount(std::uint32_t msgID) const;
    bool HasMessage(std::uint32_t msgID) const;

private:
    using ObserverList = std::vector<IObserver*>;
    // Lists are shared so a dispatch keeps walking its own list even when the
    // id is dropped and registered afresh meanwhile.
    std::optional<std::map<std::uint32_t, std::shared_ptr<ObserverList>>> _observers;
};

}  // namespace qipan
