// TextReveal: shows the Text on its object one character after another
// (typewriter style), charactersPerSecond on the game clock, each new
// character fading in over fadeCharacters of a step. Play() starts again
// from nothing (also on enable when playOnEnable is set); Finish() shows
// everything at once. onComplete runs when the whole text shows.
// Ownership: a component of its object.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/UiEvent.h"

namespace qipan::platform {

class TextReveal : public Cloneable<TextReveal> {
public:
    TextReveal() = default;
    TextReveal(const TextReveal& other)
        : Cloneable(other), speed_(other.speed_), playOnEnable_(other.playOnEnable_) {}

    float CharactersPerSecond() const { return speed_; }
    void SetCharactersPerSecond(float value) { speed_ = value > 0.0F ? value : speed_; }
    bool PlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool value) { playOnEnable_ = value; }

    void Play();
    void Finish();
    bool IsPlaying() const { return playing_; }
    // Characters shown so far (fractional while one fades in).
    float Shown() const { return shown_; }

    UiEvent<>& OnComplete() { return onComplete_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    float speed_ = 30.0F;
    bool playOnEnable_ = true;
    bool playing_ = false;
    float shown_ = 0.0F;
    UiEvent<> onComplete_;
};

}  // namespace qipan::platform
