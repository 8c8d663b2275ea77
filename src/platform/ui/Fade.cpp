/*
 * Starts alpha tweens for graphics and canvas groups. Both overloads share one template, which
 * needs only Alpha, SetAlpha and Token from the target.
 */
#include "platform/ui/Fade.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace qipan::platform {

namespace {

// One channel: the target's alpha, read when the tween starts.
template <class Target>
TweenHandle FadeAlpha(TweenRunner& tweens, Target& target, float alpha, float duration) {
    Target* t = &target;
    // The first of the four values carries the alpha and the others stay zero. The lambdas hold a
    // raw pointer, so the target's token goes along for the runner to end the tween by.
    return tweens.Custom(
        1,
        [t] {
            return TweenRunner::Values{t->Alpha(), 0.0F, 0.0F, 0.0F};
        },
        [t](const TweenRunner::Values& v) { t->SetAlpha(v[0]); }, {alpha, 0.0F, 0.0F, 0.0F},
        duration, t, t->Token());
}

}  // namespace

TweenHandle Fade(TweenRunner& tweens, Graphic& target, float alpha, float duration) {
    return FadeAlpha(tweens, target, alpha, duration);
}

TweenHandle Fade(TweenRunner& tweens, CanvasGroup& target, float alpha, float duration) {
    return FadeAlpha(tweens, target, alpha, duration);
}

}  // namespace qipan::platform
