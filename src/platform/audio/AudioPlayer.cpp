/*
 * Plays one clip at a time on a shared output, keeping the settings and the id of the current
 * voice. Play stops the previous voice before it starts another, and the setters pass changes on
 * to a voice already started. A player without an output still accepts clips and settings, but
 * starts nothing.
 */
#include "platform/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

namespace qipan::platform {

AudioPlayer::AudioPlayer(std::shared_ptr<AudioOutput> output) : output_(std::move(output)) {}

// The output is shared and may outlive the player, so a looped voice would otherwise play on.
AudioPlayer::~AudioPlayer() {
    Stop();
}

void AudioPlayer::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip != clip_) {
        Stop();  // the old clip's sound ends with it
    }
    clip_ = std::move(clip);
}

void AudioPlayer::SetLoop(bool loop) {
    settings_.loop = loop;
    if (voice_ != 0 && output_) {
        output_->Apply(voice_, settings_);
    }
}

void AudioPlayer::SetVolume(float volume) {
    // NaN is tested first because clamp would pass it through.
    settings_.volume = std::isnan(volume) ? 0.0F : std::clamp(volume, 0.0F, 1.0F);
    if (voice_ != 0 && output_) {
        output_->Apply(voice_, settings_);
    }
}

void AudioPlayer::SetPitch(float pitch) {
    settings_.pitch = std::isnan(pitch) ? 1.0F : std::clamp(pitch, -3.0F, 3.0F);
    if (voice_ != 0 && output_) {
        output_->Apply(voice_, settings_);
    }
}

void AudioPlayer::Play() {
    Stop();
    if (!clip_ || !output_) {
        return;
    }
    voice_ = output_->Start(clip_, settings_);
}

void AudioPlayer::PlayOnce(std::shared_ptr<const AudioClip> clip) {
    SetClip(std::move(clip));
    settings_.loop = false;
    Play();
}

void AudioPlayer::PlayLooped(std::shared_ptr<const AudioClip> clip) {
    SetClip(std::move(clip));
    settings_.loop = true;
    Play();
}

void AudioPlayer::Stop() {
    if (voice_ != 0 && output_) {
        output_->Stop(voice_);
    }
    // A sound that ends by itself leaves voice_ set until this point, which is why IsPlaying also
    // asks the output.
    voice_ = 0;
}

bool AudioPlayer::IsPlaying() const {
    return voice_ != 0 && output_ && output_->IsPlaying(voice_);
}

double AudioPlayer::ClipLength() const {
    return clip_ ? clip_->lengthSeconds : 0.0;
}

double AudioPlayer::Time() const {
    return IsPlaying() ? output_->Position(voice_) : 0.0;
}

}  // namespace qipan::platform
