#include "widgets/UIButton.h"

#include "app/frame/GlobalConst.h"
#include "media/SoundService.h"
#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "widgets/UIBind.h"

namespace qipan {

platform::Button* UIButton::Bind(platform::Object* root, std::string_view path) {
    platform::Button* button = UIBind::Find<platform::Button>(root, path);
    if (button != nullptr) {
        Attach(*button);
    }
    return button;
}

UIButton* UIButton::Attach(platform::Button& button) {
    UIButton* attached = button.GetObject().GetComponent<UIButton>();
    if (attached == nullptr) {
        attached = button.GetObject().AddComponent<UIButton>();
    }
    // The same (object, member) is kept once, however often it is added.
    button.OnClick().AddListener(platform::Callback(attached, &UIButton::PlayClickSound));
    return attached;
}

void UIButton::PlayClickSound() {
    SoundService::PlayerSound(GlobalConst::CLICKNORMALBTN, 1.0F, 1.0F);
}

}  // namespace qipan
