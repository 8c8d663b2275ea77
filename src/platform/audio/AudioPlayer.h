#pragma once

#include <memory>

#include "platform/audio/AudioOutput.h"

namespace qipan::platform {

// One player of one clip at a time on an output: the clip, its loop flag,
// volume (clamped to 0..1) and pitch (clamped to -3..3), play and stop.
// Changing volume, pitch or loop while playing applies to the sound at once.
// Main thread only.
class AudioPlayer {
public:
    explicit AudioPlayer(std::shared_ptr<AudioOutput> output);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

    void SetLoop(bool loop);
    bool Loop() const { return settings_.loop; }
    void SetVolume(float volume);
    float Volume() const { return settings_.volume; }
    void SetPitch(float pitch);
    float Pitch() const { return settings_.pitch; }

    // Plays the clip from its start (stopping what played); with no clip, or
    // when the output refuses it, nothing plays.
    void Play();
    // Sets the clip and the loop flag, then plays.
    void PlayOnce(std::shared_ptr<const AudioClip> clip);
    void PlayLooped(std::shared_ptr<const AudioClip> clip);
    void Stop();

    bool IsPlaying() const;
    // Length of the clip in seconds; 0 without a clip.
    double ClipLength() const;
    // Seconds into the clip (0 when not playing).
    double Time() const;

private:
    std::shared_ptr<AudioOutput> output_;
    std::shared_ptr<const AudioClip> clip_;
    VoiceSettings settings_;
    VoiceId voice_ = 0;
};

}  // namespace qipan::platform
