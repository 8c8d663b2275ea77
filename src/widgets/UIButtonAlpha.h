// UIButtonAlpha: lets a control follow UI_GAME_BTN_HINT [bool]: true makes
// every image and text on it and below fully opaque, false dims them to the
// close rate of its ButtonAlpha (added when missing). It joins the message
// center when it first starts and stays there until it is destroyed, when it
// leaves, so the center never calls a destroyed control.
// Ownership: a component of its object.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/frame/IObserver.h"
#include "platform/core/Component.h"

namespace qipan {

class UIButtonAlpha : public platform::Cloneable<UIButtonAlpha>, public IObserver {
public:
    UIButtonAlpha() = default;
    UIButtonAlpha(const UIButtonAlpha& other) : platform::Cloneable<UIButtonAlpha>(other) {}

    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override;
    bool Registered() const { return registered_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool registered_ = false;
};

}  // namespace qipan
