// UICommonAnimation: a screen that fades in and out. Its view root gets an
// alpha group; a show sets the opacity to 0 and fades it to 1 over 0.5 s, a
// close fades it to 0 over 0.5 s and then runs the close callback. A new fade
// stops the one running (without its completion). Main thread only.
#pragma once

#include "platform/core/TweenRunner.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/UIBase.h"

namespace qipan {

class UICommonAnimation : public UIBase {
public:
    static constexpr float kFadeSeconds = 0.5F;

    void OnInitialize(platform::Object* uiRoot) override;
    void DoShowAnimation() override;
    void DoCloseAnimation(CloseCallback callback) override;

    platform::CanvasGroup* Group() const { return uiCanvas.Get(); }

protected:
    platform::WeakRef<platform::CanvasGroup> uiCanvas;
    platform::TweenHandle fade_;

private:
    platform::TweenRunner* Tweens() const;
};

}  // namespace qipan
