// HintItem: one floating hint on screen, a component on a copy of the item
// template "BG/Content/HintItem" (children "BG", "Info", "Icon", "Info2").
// Set up, it fades in over 0.1 s; 2 s after set-up it fades out over 0.3 s
// while floating 200 units up, then hides itself and hands itself to its
// hide callback. A fade-out already running is not started again, so the
// callback runs once per set-up. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace qipan {

class HintItem : public platform::Cloneable<HintItem> {
public:
    using HideCallBack = std::function<void(HintItem&)>;

    static constexpr double MAX_DISPLAY_TIME = 2.0;
    static constexpr float inAniTime = 0.1F;
    static constexpr float outAniTime = 0.3F;
    static constexpr float kFloatDistance = 200.0F;

    HintItem() = default;
    HintItem(const HintItem& other) : platform::Cloneable<HintItem>(other) {}

    void SetInfo(const std::string& info, const std::string& iconName, const std::string& info2,
                 HideCallBack callback);
    // Fades out and floats away; `callback` gets the item once it is hidden.
    void EndAnimation(HideCallBack callback);
    // Hides at once, stopping its fades; the caller takes the item back.
    void HideNow();

    bool isUsed = false;
    double currentTime = 0.0;
    bool isEnd = false;
    HideCallBack hideCallBack;

    platform::Text* InfoText() const { return Txt_info.Get(); }
    platform::Text* Info2Text() const { return Txt_info2.Get(); }
    platform::Image* Icon() const { return Img_ItemIcon.Get(); }

protected:
    void Update() override;

private:
    // Sizes the card to its text (to the widest with a picture).
    void FitCard(const std::string& info, bool textOnly);
    void Bind();
    double Now() const;
    bool IconVisible() const;

    platform::WeakRef<platform::Image> Img_BG;
    platform::WeakRef<platform::Text> Txt_info;
    platform::WeakRef<platform::Image> Img_ItemIcon;
    platform::WeakRef<platform::Text> Txt_info2;
    bool bound_ = false;
};

}  // namespace qipan
