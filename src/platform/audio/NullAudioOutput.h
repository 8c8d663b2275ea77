#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace qipan::platform {

// An output that makes no sound, for headless runs and tests. Voices advance
// on a driven clock (Advance), at their pitch, and a voice that is not looped
// ends when it reaches the clip's length; so tests can check what played,
// how, and for how long.
class NullAudioOutput : public AudioOutput {
public:
    // One start of a clip, as it was requested.
    struct Played {
        std::string clip;
        VoiceSettings settings;
        double startedAt = 0.0;  // the output's clock at the start
    };

    VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Apply(VoiceId voice, const VoiceSettings& settings) override;
    bool IsPlaying(VoiceId voice) const override;
    double Position(VoiceId voice) const override;

    // Moves the clock on by `seconds` and lets the voices play that long.
    void Advance(double seconds);

    double Now() const { return now_; }
    // Every start so far, oldest first.
    const std::vector<Played>& History() const { return history_; }
    // Voices playing now.
    std::size_t PlayingCount() const { return voices_.size(); }
    // The settings a voice plays with now; none when it is not playing.
    const VoiceSettings* SettingsOf(VoiceId voice) const;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        double position = 0.0;
    };

    std::map<VoiceId, Voice> voices_;
    std::vector<Played> history_;
    VoiceId nextVoice_ = 1;
    double now_ = 0.0;
};

}  // namespace qipan::platform
