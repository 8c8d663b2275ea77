// RuleItem: one entry of the rules screen's title menu: its name on a
// button; a tap calls the choose callback with the entry's index.
// Ownership: a component of the entry object; the controls are weak
// references found below it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Config/RuleData.h"
#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace qipan {

class RuleItem : public platform::Cloneable<RuleItem> {
public:
    using ChooseCallback = std::function<void(std::int32_t index)>;

    RuleItem() = default;
    RuleItem(const RuleItem& other) : platform::Cloneable<RuleItem>(other) {}

    // Binds the controls ("bg" picture and button, "RuleName") once.
    void Init();
    void SetData(const std::string& name, std::shared_ptr<const RuleData> data, std::int32_t index,
                 ChooseCallback choose);

    platform::WeakRef<platform::Image> Img_bg;
    platform::WeakRef<platform::Button> Button_bg;
    platform::WeakRef<platform::Text> Txt_RuleName;
    std::shared_ptr<const RuleData> Data;
    std::int32_t Index = -1;

private:
    void OnChoose();

    bool bound_ = false;
    ChooseCallback choose_;
};

}  // namespace qipan
