// SpriteAnimator: plays a SpriteClip on the Image of its object, one frame
// after another at the clip's frame rate on the game clock; a looping clip
// starts over, another stops on its last frame and runs onComplete.
// playOnEnable (on by default) restarts the clip whenever the object shows.
// Ownership: a component of its object; the clip is shared.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/graphics/SpriteClip.h"
#include "platform/ui/UiEvent.h"

namespace qipan::platform {

class SpriteAnimator : public Cloneable<SpriteAnimator> {
public:
    SpriteAnimator() = default;
    SpriteAnimator(const SpriteAnimator& other)
        : Cloneable(other),
          clip_(other.clip_),
          playOnEnable_(other.playOnEnable_),
          speed_(other.speed_) {}

    const std::shared_ptr<const SpriteClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<const SpriteClip> clip) { clip_ = std::move(clip); }
    bool PlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool value) { playOnEnable_ = value; }
    // Multiplies the clip's frame rate.
    void SetSpeed(float speed) { speed_ = speed > 0.0F ? speed : speed_; }

    // Starts the clip (or `clip`) from its first frame.
    void Play();
    void Play(std::shared_ptr<const SpriteClip> clip);
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    int CurrentFrame() const { return frame_; }

    UiEvent<>& OnComplete() { return onComplete_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show();

    std::shared_ptr<const SpriteClip> clip_;
    bool playOnEnable_ = true;
    float speed_ = 1.0F;
    bool playing_ = false;
    double elapsed_ = 0.0;
    int frame_ = 0;
    UiEvent<> onComplete_;
};

}  // namespace qipan::platform
