/*
 * Keeps a simulated clock and a map of playing voices, and moves both forward together in Play.
 * The calls that start, change or query voices run Sync first, so voices that have ended by the
 * source's time are dropped before the lookup. Advance drives the same step by hand. Queries move
 * time too, which is why the clock and the map are mutable.
 */
#include "platform/audio/NullAudioOutput.h"

#include <cmath>

namespace qipan::platform {

VoiceId NullAudioOutput::Start(std::shared_ptr<const AudioClip> clip,
                               const VoiceSettings& settings) {
    Sync();
    if (!clip) {
        return 0;
    }
    const VoiceId id = nextVoice_++;
    // Has to come before the next line, which moves `clip` away.
    history_.push_back({clip->name, settings, now_, id});
    voices_.emplace(id, Voice{std::move(clip), settings, 0.0});
    return id;
}

void NullAudioOutput::Stop(VoiceId voice) {
    Sync();
    if (const auto it = voices_.find(voice); it != voices_.end()) {
        changes_.push_back({voice, it->second.settings, now_, true});
        voices_.erase(it);
    }
}

void NullAudioOutput::Apply(VoiceId voice, const VoiceSettings& settings) {
    Sync();
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.settings = settings;
        changes_.push_back({voice, settings, now_, false});
    }
}

bool NullAudioOutput::IsPlaying(VoiceId voice) const {
    Sync();
    return voices_.contains(voice);
}

double NullAudioOutput::Position(VoiceId voice) const {
    Sync();
    const auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0 : it->second.position;
}

// The pointer leads into the map: it lasts until the voice is erased, which a later call can cause
// through Sync.
const VoiceSettings* NullAudioOutput::SettingsOf(VoiceId voice) const {
    Sync();
    const auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second.settings;
}

std::size_t NullAudioOutput::PlayingCount() const {
    Sync();
    return voices_.size();
}

double NullAudioOutput::Now() const {
    Sync();
    return now_;
}

void NullAudioOutput::Advance(double seconds) {
    Play(seconds);
}

void NullAudioOutput::Sync() const {
    // After Advance(2) with the source at 1 the difference is -1, which Play ignores until the
    // source passes 2.
    if (source_) {
        Play(source_() - now_);
    }
}

void NullAudioOutput::Play(double seconds) const {
    // Negated so that NaN returns here as well as zero and negative steps.
    if (!(seconds > 0.0)) {
        return;
    }
    now_ += seconds;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        const double length = voice.clip->lengthSeconds;
        // A negative pitch also moves the position forward, and pitch 0 holds it.
        voice.position += seconds * std::fabs(static_cast<double>(voice.settings.pitch));
        if (voice.position >= length) {
            // The overshoot is kept: at 0.9 in a 1 second loop, a step of 1.3 gives 2.2 and leaves
            // 0.2. A looped clip of length 0 ends instead, as fmod by zero gives NaN.
            if (voice.settings.loop && length > 0.0) {
                voice.position = std::fmod(voice.position, length);
            } else {
                it = voices_.erase(it);
                continue;
            }
        }
        ++it;
    }
}

}  // namespace qipan::platform
