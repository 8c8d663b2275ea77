/*
 * Slides a menu's top bar between two places with one tween at a time. Bind comes first, as it
 * stores the bar and its home position; a slide without a bar or a scene does nothing.
 */
#include "widgets/MenuTopBar.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace qipan {

void MenuTopBar::Bind(platform::RectTransform* bar) {
    bar_ = platform::WeakRef<platform::RectTransform>(bar);
    if (bar != nullptr) {
        home_ = bar->AnchoredPosition();
    }
}

void MenuTopBar::Slide(platform::Vector2 to) {
    platform::RectTransform* bar = bar_.Get();
    platform::Scene* scene = bar != nullptr ? bar->GetObject().GetScene() : nullptr;
    if (scene == nullptr) {
        return;
    }
    // Stops the slide under way, so that two tweens do not pull the bar to different places when a
    // close follows a show quickly.
    tween_.Kill();
    tween_ = scene->Tweens().MoveAnchored(*bar, to, 1.0F);
}

void MenuTopBar::SlideIn() {
    Slide({308.0F, home_.y});
}

void MenuTopBar::SlideOut() {
    // The sign of the home y is turned: a home y of -80 slides the bar out to y = 80.
    Slide({-20.0F, -home_.y});
}

}  // namespace qipan
