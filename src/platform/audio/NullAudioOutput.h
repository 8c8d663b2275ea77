#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace qipan::platform {

// An output that makes no sound, for headless runs and tests. Voices advance
// on a driven clock (Advance, or a time source it follows by itself), at
// their pitch, and a voice that is not looped ends when it reaches the clip's
// length; every start, change and stop is kept, so tests can check what
// played, when, how loud and for how long.
class NullAudioOutput : public AudioOutput {
public:
    // One start of a clip, as it was requested.
    struct Played {
        std::string clip;
        VoiceSettings settings;
        double startedAt = 0.0;  // the output's clock at the start
        VoiceId voice = 0;
    };
    // A change of a playing voice's settings, or its stop (by Stop).
    struct Changed {
        VoiceId voice = 0;
        VoiceSettings settings;
        double at = 0.0;
        bool stopped = false;
    };

    VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Apply(VoiceId voice, const VoiceSettings& settings) override;
    bool IsPlaying(VoiceId voice) const override;
    double Position(VoiceId voice) const override;

    // Moves the clock on by `seconds` and lets the voices play that long.
    void Advance(double seconds);
    // Seconds read from `source` from now on: before every call the output
    // plays on to the source's time (a source that goes back is ignored).
    void SetTimeSource(std::function<double()> source) { source_ = std::move(source); }

    double Now() const;
    // Every start so far, oldest first.
    const std::vector<Played>& History() const { return history_; }
    // Every change of a voice's settings and every stop, oldest first.
    const std::vector<Changed>& Changes() const { return changes_; }
    // Voices playing now.
    std::size_t PlayingCount() const;
    // The settings a voice plays with now; none when it is not playing.
    const VoiceSettings* SettingsOf(VoiceId voice) const;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        double position = 0.0;
    };

    // Plays on to the time source's time.
    void Sync() const;
    void Play(double seconds) const;

    mutable std::map<VoiceId, Voice> voices_;
    std::vector<Played> history_;
    std::vector<Changed> changes_;
    std::function<double()> source_;
    VoiceId nextVoice_ = 1;
    mutable double now_ = 0.0;
};

}  // namespace qipan::platform
