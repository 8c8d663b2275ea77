// HostEvent<Args...>: a list of receivers that the host services notify.
// Subscribe hands back a token; the receiver stays subscribed while the
// token lives, so a screen that keeps its tokens is never called after it
// is destroyed, and a screen built anew subscribes afresh. Main thread only.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace qipan {

template <class... Args>
class HostEvent {
public:
    using Receiver = std::function<void(Args...)>;
    using Token = std::shared_ptr<Receiver>;

    [[nodiscard]] Token Subscribe(Receiver receiver) {
        Token token = std::make_shared<Receiver>(std::move(receiver));
        receivers_.push_back(token);
        return token;
    }

    // Calls every live receiver in subscription order; receivers subscribed
    // while it runs are first called by the next Raise.
    void Raise(Args... args) {
        Prune();
        const std::vector<std::weak_ptr<Receiver>> now = receivers_;
        for (const std::weak_ptr<Receiver>& weak : now) {
            if (const Token receiver = weak.lock(); receiver && *receiver) {
                (*receiver)(args...);
            }
        }
    }

    std::size_t Count() {
        Prune();
        return receivers_.size();
    }

private:
    void Prune() {
        receivers_.erase(std::remove_if(receivers_.begin(), receivers_.end(),
                                        [](const auto& weak) { return weak.expired(); }),
                         receivers_.end());
    }

    std::vector<std::weak_ptr<Receiver>> receivers_;
};

}  // namespace qipan
