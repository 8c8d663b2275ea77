#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace qipan::platform {

// How a voice plays.
struct VoiceSettings {
    float volume = 1.0F;  // 0..1
    float pitch = 1.0F;   // playback speed factor; 1 is as recorded
    bool loop = false;
};

// Identifies one playing of a clip on an output. 0 is never a voice.
using VoiceId = std::uint64_t;

// Where sound goes: the SDL mixer in a window, a null output headless.
// Used from the main thread only.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Starts playing `clip` from its beginning; 0 when it cannot be played.
    virtual VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) = 0;
    // Stops a voice; unknown or finished voices are ignored.
    virtual void Stop(VoiceId voice) = 0;
    // Changes the volume, pitch or loop flag of a voice while it plays.
    virtual void Apply(VoiceId voice, const VoiceSettings& settings) = 0;
    // False once the voice has ended or been stopped.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Seconds into the clip the voice has reached (0 when not playing).
    virtual double Position(VoiceId voice) const = 0;
};

}  // namespace qipan::platform
