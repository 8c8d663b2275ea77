// AudioSource: the audio player of one pooled object of the sound manager.
// It plays on the output it was given and stops its sound when its object is
// destroyed. The object's active flag tells whether the pool lent it out.
// Ownership: a component of its object; the player is owned here.
#pragma once

#include <memory>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/Component.h"

namespace qipan {

class AudioSource : public platform::Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<platform::AudioOutput> output)
        : player_(std::make_unique<platform::AudioPlayer>(std::move(output))) {}

    // Never copied with its object: a copy would play the same voice twice.
    std::unique_ptr<platform::Component> Clone() const override {
        return std::make_unique<AudioSource>();
    }

    // The player; null for a source made without an output.
    platform::AudioPlayer* Player() const { return player_.get(); }

protected:
    void OnDestroy() override {
        if (player_) {
            player_->Stop();
        }
    }

private:
    std::unique_ptr<platform::AudioPlayer> player_;
};

}  // namespace qipan
