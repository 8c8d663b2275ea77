/*
 * Works out the frame from the total time since Play, so a slow tick skips frames instead of
 * slowing the clip. Play resets the time and shows frame 0; Update swaps the sprite only when the
 * index changes.
 */
#include "platform/ui/SpriteAnimator.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/time/Clock.h"
#include "platform/ui/Image.h"

namespace qipan::platform {

void SpriteAnimator::Play() {
    playing_ = clip_ != nullptr && !clip_->frames.empty();
    elapsed_ = 0.0;
    frame_ = 0;
    Show();
}

void SpriteAnimator::Play(std::shared_ptr<const SpriteClip> clip) {
    clip_ = std::move(clip);
    Play();
}

void SpriteAnimator::OnEnable() {
    if (playOnEnable_) {
        Play();
    }
}

void SpriteAnimator::Show() {
    if (clip_ == nullptr || clip_->frames.empty()) {
        return;
    }
    if (auto* image = GetObject().GetComponent<Image>()) {
        image->SetSprite(clip_->frames[static_cast<std::size_t>(frame_)]);
    }
}

void SpriteAnimator::Update() {
    if (!playing_ || clip_ == nullptr || clip_->frames.empty() || clip_->frameRate <= 0.0F) {
        return;
    }
    elapsed_ += GetObject().GetScene()->GetClock().DeltaTime();
    const auto count = static_cast<long long>(clip_->frames.size());
    // The small addend lifts a product that rounding left just under a whole number. At 10 frames
    // per second, 0.5 seconds gives index 5, which a looping clip of 4 frames wraps to 1.
    auto index = static_cast<long long>(
        std::floor(elapsed_ * static_cast<double>(clip_->frameRate * speed_) + 1e-9));
    bool done = false;
    if (clip_->loop) {
        index %= count;
    } else if (index >= count) {
        index = count - 1;
        done = true;
    }
    if (static_cast<int>(index) != frame_) {
        frame_ = static_cast<int>(index);
        Show();
    }
    if (done) {
        // Cleared before the listeners run, so one of them can call Play again.
        playing_ = false;
        onComplete_.Invoke();
    }
}

}  // namespace qipan::platform
