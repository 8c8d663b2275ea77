// FadeEffect: fades the graphic on its object (through its tint, so the
// graphic's own colour stays) from one alpha to another over a duration,
// once or back and forth without end (a pulsing "tap to continue" label).
// Play() starts from `from` (also on enable when playOnEnable is set).
// onComplete runs at the end of a single fade.
// Ownership: a component of its object.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/UiEvent.h"

namespace qipan::platform {

class FadeEffect : public Cloneable<FadeEffect> {
public:
    FadeEffect() = default;
    FadeEffect(const FadeEffect& other)
        : Cloneable(other),
          from_(other.from_),
          to_(other.to_),
          duration_(other.duration_),
          pingPong_(other.pingPong_),
          playOnEnable_(other.playOnEnable_) {}

    void Set(float from, float to, float duration, bool pingPong) {
        from_ = from;
        to_ = to;
        duration_ = duration > 0.0F ? duration : 0.0F;
        pingPong_ = pingPong;
    }
    float From() const { return from_; }
    float To() const { return to_; }
    float Duration() const { return duration_; }
    bool PingPong() const { return pingPong_; }
    void SetPlayOnEnable(bool value) { playOnEnable_ = value; }

    void Play();
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

    UiEvent<>& OnComplete() { return onComplete_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply(float alpha);

    float from_ = 0.0F;
    float to_ = 1.0F;
    float duration_ = 0.5F;
    bool pingPong_ = false;
    bool playOnEnable_ = true;
    bool playing_ = false;
    double elapsed_ = 0.0;
    UiEvent<> onComplete_;
};

}  // namespace qipan::platform
