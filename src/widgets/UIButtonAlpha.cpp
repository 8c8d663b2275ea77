#include "widgets/UIButtonAlpha.h"

#include "app/frame/MessageCenter.h"
#include "app/frame/MessageID.h"
#include "platform/core/Object.h"
#include "platform/ui/ButtonAlpha.h"

namespace qipan {

std::optional<std::vector<std::uint32_t>> UIButtonAlpha::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::UI_GAME_BTN_HINT};
}

void UIButtonAlpha::NotificationHandle(std::uint32_t msgID, const MessageContent& content) {
    if (msgID != MessageID::UI_GAME_BTN_HINT || content.empty()) {
        return;
    }
    const bool* usable = ContentAt<bool>(content, 0);
    if (usable == nullptr) {
        return;
    }
    platform::ButtonAlpha* alpha = GetObject().GetComponent<platform::ButtonAlpha>();
    if (alpha == nullptr) {
        alpha = GetObject().AddComponent<platform::ButtonAlpha>();
    }
    alpha->SetUsable(*usable);
}

void UIButtonAlpha::Start() {
    if (!registered_ && MessageCenter::Instance().IsInitialized()) {
        MessageCenter::Instance().RegisterObserver(*this);
        registered_ = true;
    }
}

void UIButtonAlpha::OnDestroy() {
    if (registered_ && MessageCenter::HasInstance()) {
        MessageCenter::Instance().RemoveObserver(*this);
        registered_ = false;
    }
}

}  // namespace qipan
