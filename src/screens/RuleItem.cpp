/*
 * Binds one menu entry and passes its taps on. SetData runs Init, then stores the row, the index
 * and the callback that OnChoose calls later.
 */
#include "screens/RuleItem.h"

#include "platform/core/Object.h"
#include "widgets/UIButton.h"

namespace qipan {

void RuleItem::Init() {
    if (bound_) {
        return;
    }
    bound_ = true;
    if (platform::Object* bg = GetObject().Find("bg")) {
        Img_bg = bg->GetComponent<platform::Image>();
        if (platform::Button* button = bg->GetComponent<platform::Button>()) {
            UIButton::Attach(*button);
            Button_bg = button;
            // The listener captures this and is added under the bound_ guard, so repeated SetData
            // calls replace the callback without making one tap choose twice.
            button->OnClick().AddListener([this] { OnChoose(); });
        }
    }
    if (platform::Object* name = GetObject().Find("RuleName")) {
        Txt_RuleName = name->GetComponent<platform::Text>();
    }
}

void RuleItem::SetData(const std::string& name, std::shared_ptr<const RuleData> data,
                       std::int32_t index, ChooseCallback choose) {
    Init();
    Data = std::move(data);
    Index = index;
    choose_ = std::move(choose);
    if (platform::Text* text = Txt_RuleName.Get()) {
        text->SetText(name);
    }
}

void RuleItem::OnChoose() {
    if (choose_) {
        choose_(Index);
    }
}

}  // namespace qipan
