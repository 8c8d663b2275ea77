/*
 * Keeps a list of observer pointers for each message id and calls them when that id is sent. The
 * ids come from the observer itself, which is asked both on registering and on removing. A list
 * exists only while it has entries, so finding an id is enough to know that someone listens.
 * Before Initialize, sends do nothing and counts are zero.
 */
#include "app/frame/MessageCenter.h"

#include <algorithm>

#include "platform/log/Logger.h"

namespace qipan {

void MessageCenter::Initialize() {
    _observers.emplace();
}

void MessageCenter::RegisterObserver(IObserver& observer) {
    const auto ids = observer.NotificationRegister();
    if (!ids) {
        return;
    }
    if (!_observers) {
        platform::Log::Error("MessageCenter: RegisterObserver before Initialize, observer ignored");
        return;
    }
    for (const std::uint32_t id : *ids) {
        auto& list = (*_observers)[id];
        if (list == nullptr) {
            list = std::make_shared<ObserverList>();
        }
        list->push_back(&observer);
    }
    observer.OnRegister();
}

void MessageCenter::RemoveObserver(IObserver& observer) {
    // The ids are asked for anew, so the observer must still return those it registered with; an
    // id left out keeps its pointer in that list.
    const auto ids = observer.NotificationRegister();
    if (!ids) {
        return;
    }
    if (_observers) {
        for (const std::uint32_t id : *ids) {
            auto it = _observers->find(id);
            if (it == _observers->end()) {
                continue;
            }
            ObserverList& list = *it->second;
            auto entry = std::find(list.begin(), list.end(), &observer);
            if (entry != list.end()) {
                list.erase(entry);
            }
            if (list.empty()) {
                _observers->erase(it);
            }
        }
    }
    observer.OnRemove();
}

void MessageCenter::NotifyObserver(std::uint32_t msgID, const MessageContent& content) {
    if (!_observers) {
        return;
    }
    auto it = _observers->find(msgID);
    if (it == _observers->end()) {
        return;
    }
    // If a callback removes the last observer, RemoveObserver drops the map entry; this copy keeps
    // the list alive for the next size check.
    const std::shared_ptr<ObserverList> list = it->second;
    for (std::size_t i = 0; i < list->size(); ++i) {
        (*list)[i]->NotificationHandle(msgID, content);
    }
}

std::size_t MessageCenter::ObserverCount(std::uint32_t msgID) const {
    if (!_observers) {
        return 0;
    }
    auto it = _observers->find(msgID);
    return it == _observers->end() ? 0 : it->second->size();
}

bool MessageCenter::HasMessage(std::uint32_t msgID) const {
    return _observers && _observers->find(msgID) != _observers->end();
}

}  // namespace qipan
