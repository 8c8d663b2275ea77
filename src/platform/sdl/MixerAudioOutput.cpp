/*
 * Plays voices on mixer channels and works out their place in the clip from SDL ticks. Start gets
 * a decoded sound from SoundFor, which caches by clip and pitch, and PlayOn puts it on a channel.
 * The voice's id is then written to channelOwner_, because a channel number is reused once its
 * sound ends. Update restarts looped voices that ran out, drops finished ones and releases cached
 * sounds whose clip is gone. The mixer has to be open before construction, or Start returns 0.
 */
#include "platform/sdl/MixerAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/log/Logger.h"
#include "platform/sdl/Resample.h"

namespace qipan::platform {
namespace {

constexpr int InitialChannels = 16;

// Pitches are compared in hundredths, so 1.004 and 1.0 both give 100 and share one cached sound.
int PitchKey(float pitch) {
    return static_cast<int>(std::lround(pitch * 100.0F));
}

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64; values outside 0 to 1 are clamped first.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

}  // namespace

// Owns a chunk together with the memory it plays from. Mix_QuickLoad_RAW does not copy, so a
// resampled chunk points into `samples` and a tail's chunk into the parent's buffer. The
// destructor body frees the chunk before those members go. Copying is disabled because two owners
// would free the same chunk.
struct MixerAudioOutput::Sound {
    // Weak, so the cache does not keep a clip alive and Update can tell when it is gone.
    std::weak_ptr<const AudioClip> clip;
    std::shared_ptr<Sound> parent;      // owner of the bytes a tail points into
    std::vector<std::int16_t> samples;  // resampled data (pitch other than 1)
    Mix_Chunk* chunk = nullptr;
    double seconds = 0.0;

    Sound() = default;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound() {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
};

MixerAudioOutput::MixerAudioOutput() {
    Uint16 format = 0;
    // When this fails frequency_ stays 0, which Start and SetPaused take to mean there is no
    // output.
    if (Mix_QuerySpec(&frequency_, &format, &channels_) == 0) {
        Log::Warning("Sound output is not open; sounds stay silent");
        return;
    }
    // Resampling works on 16-bit samples only; with another device format SoundFor uses pitch 1.
    sixteenBit_ = format == AUDIO_S16SYS;
    // Owner 0 marks a channel without a voice, since voice ids start at 1.
    channelOwner_.assign(static_cast<std::size_t>(Mix_AllocateChannels(InitialChannels)), 0);
}

MixerAudioOutput::~MixerAudioOutput() {
    for (auto& [id, voice] : voices_) {
        // Playback is halted here because the members holding the sound bytes are destroyed right
        // after this body.
        if (ChannelLive(voice)) {
            Mix_HaltChannel(voice.channel);
        }
    }
}

// Returns the cached sound or makes it. Pitch 1 decodes the clip; another pitch calls this method
// again for pitch 1 and resamples the result, so the base sound is cached as well. Null when the
// clip is empty, cannot be decoded or leaves no samples.
std::shared_ptr<MixerAudioOutput::Sound> MixerAudioOutput::SoundFor(
    const std::shared_ptr<const AudioClip>& clip, float pitch) {
    if (!sixteenBit_ || PitchKey(pitch) == 0) {
        pitch = 1.0F;
    }
    const auto key = std::make_pair(clip.get(), PitchKey(pitch));
    const auto found = sounds_.find(key);
    // The key holds a bare address, which a new clip may get after an old one is freed. An expired
    // entry is therefore rebuilt and overwritten below.
    if (found != sounds_.end() && !found->second->clip.expired()) {
        return found->second;
    }
    auto sound = std::make_shared<Sound>();
    sound->clip = clip;
    if (PitchKey(pitch) == 100) {
        if (clip->bytes.empty()) {
            return nullptr;
        }
        SDL_RWops* stream =
            SDL_RWFromConstMem(clip->bytes.data(), static_cast<int>(clip->bytes.size()));
        // The 1 makes SDL_mixer close the stream, also when decoding fails.
        sound->chunk = Mix_LoadWAV_RW(stream, 1);
        if (sound->chunk == nullptr) {
            Log::Error("Cannot decode the sound \"" + clip->name + "\": " + Mix_GetError());
            return nullptr;
        }
    } else {
        const std::shared_ptr<Sound> base = SoundFor(clip, 1.0F);
        if (!base) {
            return nullptr;
        }
        const std::span<const std::int16_t> samples(
            reinterpret_cast<const std::int16_t*>(base->chunk->abuf),
            base->chunk->alen / sizeof(std::int16_t));
        sound->samples = ResampleForPitch(samples, channels_, pitch);
        if (sound->samples.empty()) {
            return nullptr;
        }
        // The chunk borrows this buffer, so `samples` must not be resized from here on.
        sound->chunk =
            Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound->samples.data()),
                              static_cast<Uint32>(sound->samples.size() * sizeof(std::int16_t)));
        if (sound->chunk == nullptr) {
            return nullptr;
        }
    }
    const double bytesPerSecond =
        static_cast<double>(frequency_) * static_cast<double>(channels_) * 2.0;
    sound->seconds = bytesPerSecond > 0.0 ? sound->chunk->alen / bytesPerSecond : 0.0;
    sounds_[key] = sound;
    return sound;
}

// Starts the chunk on a free channel and stores the channel and start time in the voice. The
// caller must set the channel's owner after success; until then ChannelLive does not accept the
// voice.
bool MixerAudioOutput::PlayOn(Voice& voice, Mix_Chunk* chunk, bool loop) {
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy: open more.
        const int count = Mix_AllocateChannels(-1);
        channelOwner_.resize(static_cast<std::size_t>(Mix_AllocateChannels(count * 2)), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) {
        Log::Error(std::string("Cannot play a sound: ") + Mix_GetError());
        return false;
    }
    Mix_Volume(channel, MixVolume(voice.settings.volume));
    // SetPaused paused only the channels in use at that moment, so a sound started later needs its
    // own pause.
    if (Paused()) {
        Mix_Pause(channel);
    }
    voice.channel = channel;
    // Started while paused: its time begins when the pause ends.
    voice.startTicks = Paused() ? pausedAt_ : SDL_GetTicks64();
    return true;
}

VoiceId MixerAudioOutput::Start(std::shared_ptr<const AudioClip> clip,
                                const VoiceSettings& settings) {
    if (!clip || frequency_ == 0) {
        return 0;
    }
    Voice voice;
    voice.clip = clip;
    voice.settings = settings;
    voice.sound = SoundFor(clip, settings.pitch);
    if (!voice.sound || !PlayOn(voice, voice.sound->chunk, settings.loop)) {
        return 0;
    }
    const VoiceId id = nextVoice_++;
    channelOwner_[static_cast<std::size_t>(voice.channel)] = id;
    voices_.emplace(id, std::move(voice));
    return id;
}

// A voice keeps its channel number after its sound has ended, when the channel may already play
// for another voice, so the owner must match too. The id is found by address: pass the element of
// voices_ itself, as a copy is never live.
bool MixerAudioOutput::ChannelLive(const Voice& voice) const {
    if (voice.channel < 0 || static_cast<std::size_t>(voice.channel) >= channelOwner_.size()) {
        return false;
    }
    const auto it = std::find_if(voices_.begin(), voices_.end(),
                                 [&](const auto& entry) { return &entry.second == &voice; });
    return it != voices_.end() &&
           channelOwner_[static_cast<std::size_t>(voice.channel)] == it->first &&
           Mix_Playing(voice.channel) != 0;
}

void MixerAudioOutput::Stop(VoiceId id) {
    const auto it = voices_.find(id);
    if (it == voices_.end()) {
        return;
    }
    // Without this test a finished voice could silence the one that now has its channel.
    if (ChannelLive(it->second)) {
        Mix_HaltChannel(it->second.channel);
    }
    voices_.erase(it);
}

// Scales the time played by the pitch. After 1.5 s at pitch 2, a 2 s clip is at 3 s, which gives 1
// s when looped and 2 s otherwise. While paused the clock stands at pausedAt_.
double MixerAudioOutput::ClipSeconds(const Voice& voice) const {
    const std::uint64_t now = Paused() ? pausedAt_ : SDL_GetTicks64();
    const double elapsed =
        now > voice.startTicks ? static_cast<double>(now - voice.startTicks) / 1000.0 : 0.0;
    const double length = voice.clip->lengthSeconds;
    const double pitch = sixteenBit_ ? std::fabs(voice.settings.pitch) : 1.0;
    double at = voice.startOffset + elapsed * pitch;
    if (length <= 0.0) {
        return at;
    }
    if (voice.settings.loop) {
        at = std::fmod(at, length);
    }
    return std::min(at, length);
}

void MixerAudioOutput::Apply(VoiceId id, const VoiceSettings& settings) {
    const auto it = voices_.find(id);
    if (it == voices_.end()) {
        return;
    }
    Voice& voice = it->second;
    const bool live = ChannelLive(voice);
    // Taken before the settings change, because ClipSeconds must use the pitch and loop the voice
    // has been playing with.
    const double position = live ? ClipSeconds(voice) : 0.0;
    const VoiceSettings before = voice.settings;
    voice.settings = settings;
    if (live) {
        Mix_Volume(voice.channel, MixVolume(settings.volume));
    }
    if (live && sixteenBit_ && PitchKey(before.pitch) != PitchKey(settings.pitch)) {
        // Go on from the same place of the clip at the new speed: play the
        // rest once; Update loops the whole sound afterwards when asked to.
        const std::shared_ptr<Sound> sound = SoundFor(voice.clip, settings.pitch);
        if (!sound) {
            return;
        }
        const std::size_t frameBytes = static_cast<std::size_t>(channels_) * 2;
        // The place carries over as a share of the length, since the new sound has another size.
        // At 3 s of 12 s the share is 0.25; of 100008 bytes that is 25002, cut to 25000 for 4-byte
        // stereo frames. An offset inside a frame would mix up the channels.
        const double share =
            voice.clip->lengthSeconds > 0.0 ? position / voice.clip->lengthSeconds : 0.0;
        std::size_t offset = static_cast<std::size_t>(share * sound->chunk->alen);
        offset -= offset % frameBytes;
        // Halted before the old sound and tail are let go, as the channel still reads their bytes.
        Mix_HaltChannel(voice.channel);
        voice.sound = sound;
        voice.tail.reset();
        voice.startOffset = 0.0;
        if (offset > 0 && offset < sound->chunk->alen) {
            auto tail = std::make_shared<Sound>();
            tail->clip = voice.clip;
            tail->parent = sound;
            tail->chunk = Mix_QuickLoad_RAW(sound->chunk->abuf + offset,
                                            static_cast<Uint32>(sound->chunk->alen - offset));
            if (tail->chunk != nullptr) {
                voice.tail = tail;
                voice.startOffset = position;
            }
        }
        // Without a tail the sound starts from its beginning, which agrees with startOffset 0.
        const bool played = voice.tail ? PlayOn(voice, voice.tail->chunk, false)
                                       : PlayOn(voice, sound->chunk, settings.loop);
        if (played) {
            channelOwner_[static_cast<std::size_t>(voice.channel)] = id;
        }
        return;
    }
    // A tail already plays just once, so it needs no expiry.
    if (live && before.loop && !settings.loop && !voice.tail) {
        // End after the pass now playing.
        const double length = voice.clip->lengthSeconds;
        const double pitch = sixteenBit_ ? std::fabs(settings.pitch) : 1.0;
        const double left = length > 0.0 && pitch > 0.0 ? (length - position) / pitch : 0.0;
        // At 4 s of a 10 s clip with pitch 2, 3000 ms are left. The minimum is 1 because SDL_mixer
        // takes 0 as no expiry.
        Mix_ExpireChannel(voice.channel, std::max(1, static_cast<int>(std::lround(left * 1000.0))));
    }
}

bool MixerAudioOutput::IsPlaying(VoiceId id) const {
    const auto it = voices_.find(id);
    if (it == voices_.end()) {
        return false;
    }
    // A looped voice plays until stopped (Update restarts it after a tail).
    return it->second.settings.loop || ChannelLive(it->second);
}

double MixerAudioOutput::Position(VoiceId id) const {
    const auto it = voices_.find(id);
    if (it == voices_.end() || !IsPlaying(id)) {
        return 0.0;
    }
    return ClipSeconds(it->second);
}

void MixerAudioOutput::SetPaused(bool paused) {
    if (frequency_ == 0 || paused == Paused()) {
        return;
    }
    if (paused) {
        // At least 1, because 0 means not paused.
        pausedAt_ = std::max<std::uint64_t>(SDL_GetTicks64(), 1);
        Mix_Pause(-1);
        return;
    }
    const std::uint64_t pausedFor = SDL_GetTicks64() - pausedAt_;
    for (auto& [id, voice] : voices_) {
        // Started at 1000, paused at 5000 and resumed at 8000, a voice gets start 4000, so it
        // still counts 4000 ms played.
        voice.startTicks += pausedFor;
    }
    pausedAt_ = 0;
    Mix_Resume(-1);
}

void MixerAudioOutput::Update() {
    if (Paused()) {
        return;  // a paused channel is still "playing": nothing ends now
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        if (ChannelLive(voice)) {
            ++it;
            continue;
        }
        // Reached when a looped voice's tail has run out: the full sound now loops from its start.
        // If PlayOn fails, the voice is erased like a finished one.
        if (voice.settings.loop && voice.sound && PlayOn(voice, voice.sound->chunk, true)) {
            channelOwner_[static_cast<std::size_t>(voice.channel)] = it->first;
            voice.tail.reset();
            voice.startOffset = 0.0;
            ++it;
            continue;
        }
        it = voices_.erase(it);
    }
    // Runs after the voices are cleaned up, so that their references no longer count. A use count
    // of 1 means only this map holds the sound.
    for (auto it = sounds_.begin(); it != sounds_.end();) {
        if (it->second->clip.expired() && it->second.use_count() == 1) {
            it = sounds_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace qipan::platform
