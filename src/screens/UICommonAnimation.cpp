/*
 * Fades a screen through one alpha group, held weakly because the view can be destroyed before the
 * screen object. OnInitialize must run first: without a bound group a show does nothing and a
 * close completes at once. Both animations share one fade handle, so at most one of them drives
 * the opacity.
 */
#include "screens/UICommonAnimation.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Fade.h"

namespace qipan {

void UICommonAnimation::OnInitialize(platform::Object* uiRoot) {
    if (uiRoot == nullptr) {
        return;
    }
    platform::CanvasGroup* group = uiRoot->GetComponent<platform::CanvasGroup>();
    if (group == nullptr) {
        group = uiRoot->AddComponent<platform::CanvasGroup>();
    }
    uiCanvas = platform::WeakRef<platform::CanvasGroup>(group);
}

platform::TweenRunner* UICommonAnimation::Tweens() const {
    platform::CanvasGroup* group = uiCanvas.Get();
    // The tweens belong to the scene of the group's object, so a view outside any scene cannot
    // fade.
    if (group == nullptr || group->GetObject().GetScene() == nullptr) {
        return nullptr;
    }
    return &group->GetObject().GetScene()->Tweens();
}

void UICommonAnimation::DoShowAnimation() {
    platform::CanvasGroup* group = uiCanvas.Get();
    platform::TweenRunner* tweens = Tweens();
    if (group == nullptr || tweens == nullptr) {
        return;
    }
    fade_.Kill();
    group->SetAlpha(0.0F);
    fade_ = platform::Fade(*tweens, *group, 1.0F, kFadeSeconds);
}

void UICommonAnimation::DoCloseAnimation(CloseCallback callback) {
    platform::CanvasGroup* group = uiCanvas.Get();
    platform::TweenRunner* tweens = Tweens();
    if (group == nullptr || tweens == nullptr) {
        // Nothing to fade: the close completes at once.
        if (callback) {
            callback();
        }
        return;
    }
    fade_.Kill();
    // Unlike the show, no starting opacity is set, so a close during a show begins from the
    // opacity reached so far.
    fade_ = platform::Fade(*tweens, *group, 0.0F, kFadeSeconds);
    fade_.OnComplete([callback = std::move(callback)] {
        if (callback) {
            callback();
        }
    });
}

}  // namespace qipan
