// The audio output of the windowed program: SDL_mixer channels, one per
// voice. Clips are decoded once (SDL_mixer converts them to the device
// format) and resampled once per pitch, since SDL_mixer cannot change pitch.
// Call Update once a frame: it ends finished voices and keeps looped voices
// whose pitch changed mid-play going. Main thread only; needs SdlRuntime
// started with audio.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/AudioOutput.h"

struct Mix_Chunk;

namespace qipan::platform {

class MixerAudioOutput : public AudioOutput {
public:
    MixerAudioOutput();
    ~MixerAudioOutput() override;
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Apply(VoiceId voice, const VoiceSettings& settings) override;
    bool IsPlaying(VoiceId voice) const override;
    double Position(VoiceId voice) const override;

    void Update();

    // Pauses every voice (the window was minimised) and resumes them; the
    // paused time does not count towards the voices' positions.
    void SetPaused(bool paused);
    bool Paused() const { return pausedAt_ != 0; }

    std::size_t VoiceCount() const { return voices_.size(); }
    // Decoded sounds held (one per clip and pitch).
    std::size_t SoundCount() const { return sounds_.size(); }

private:
    // A decoded sound in the device format, at one pitch.
    struct Sound;
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<Sound> sound;
        std::shared_ptr<Sound> tail;  // the rest of the sound, after a pitch change
        VoiceSettings settings;
        int channel = -1;
        double startOffset = 0.0;  // clip seconds at the start of this playing
        std::uint64_t startTicks = 0;
    };

    std::shared_ptr<Sound> SoundFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
    bool PlayOn(Voice& voice, Mix_Chunk* chunk, bool loop);
    bool ChannelLive(const Voice& voice) const;
    double ClipSeconds(const Voice& voice) const;

    std::map<VoiceId, Voice> voices_;
    std::map<std::pair<const AudioClip*, int>, std::shared_ptr<Sound>> sounds_;
    std::vector<VoiceId> channelOwner_;
    VoiceId nextVoice_ = 1;
    int frequency_ = 0;
    int channels_ = 0;
    bool sixteenBit_ = false;
    std::uint64_t pausedAt_ = 0;  // SDL ticks when paused; 0 while playing
};

}  // namespace qipan::platform
