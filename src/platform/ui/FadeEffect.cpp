/*
 * Fades a graphic by writing the alpha of its tint. Play resets the time and shows the first
 * alpha; Update then adds the clock's delta and applies the blended value until the fade ends, or
 * until stopped in ping-pong mode.
 */
#include "platform/ui/FadeEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/time/Clock.h"
#include "platform/ui/Graphic.h"

namespace qipan::platform {

void FadeEffect::Apply(float alpha) {
    if (auto* graphic = GetObject().GetComponent<Graphic>()) {
        Color tint = graphic->Tint();
        tint.a = std::clamp(alpha, 0.0F, 1.0F);
        graphic->SetTint(tint);
    }
}

void FadeEffect::Play() {
    playing_ = true;
    elapsed_ = 0.0;
    Apply(duration_ > 0.0F ? from_ : to_);
}

void FadeEffect::OnEnable() {
    if (playOnEnable_) {
        Play();
    }
}

void FadeEffect::Update() {
    if (!playing_) {
        return;
    }
    elapsed_ += GetObject().GetScene()->GetClock().DeltaTime();
    // Tested ahead of the division and of ping-pong, so a zero duration completes on the first
    // update in both modes.
    if (duration_ <= 0.0F) {
        playing_ = false;
        Apply(to_);
        onComplete_.Invoke();
        return;
    }
    auto t = static_cast<float>(elapsed_ / static_cast<double>(duration_));
    if (pingPong_) {
        // There and back: 0..1 on even legs, 1..0 on odd ones, eased in and out.
        const float leg = std::fmod(t, 2.0F);
        // Folds the way back: t = 1.25 gives u = 0.75, eased to 0.84375.
        const float u = leg <= 1.0F ? leg : 2.0F - leg;
        const float eased = u * u * (3.0F - 2.0F * u);
        Apply(from_ + (to_ - from_) * eased);
        return;
    }
    if (t >= 1.0F) {
        // Cleared before the listeners run, so one that calls Play() again keeps the new fade
        // going.
        playing_ = false;
        Apply(to_);
        onComplete_.Invoke();
        return;
    }
    Apply(from_ + (to_ - from_) * t);
}

}  // namespace qipan::platform
