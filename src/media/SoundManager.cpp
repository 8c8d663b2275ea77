/*
 * Lends pooled players to music and effects and takes them back when they are done. PlayerBG and
 * PlyaerCurrentBG go through StartMusic, PlayerSound goes through DoPlayOnce, and both paths get
 * their player from RequireFromPool, which records the loan as an AudioState. Update walks these
 * records, moves the volume of looped players and hands finished ones to Release, which refills
 * the idle stack. Initialize fills the pool, reads the stored switches and connects SoundService,
 * so requests made through that service reach this class only afterwards.
 */
#include "media/SoundManager.h"

#include <algorithm>

#include "data/PlayerData.h"
#include "data/PrefKeys.h"
#include "media/AudioSource.h"
#include "media/ResourceManager.h"
#include "media/SoundService.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/log/Logger.h"
#include "platform/time/Clock.h"

namespace qipan {

namespace {

// The fade of a music track started at start-up (as it plays) and after the
// sound is switched back on, and the fade-out of a stopped track.
constexpr float kMusicFadeIn = 0.01F;
constexpr float kResumeFadeIn = 0.1F;
constexpr float kFadeOut = 0.1F;
constexpr float kMusicVolume = 0.35F;
// A one-shot player goes back to the pool this long after its clip ended.
constexpr float kOneShotGrace = 1.0F;
// Players added at once when the pool runs dry.
constexpr int kPoolStep = 4;

}  // namespace

void SoundManager::SetOutput(std::shared_ptr<platform::AudioOutput> output) {
    output_ = std::move(output);
}

const std::shared_ptr<platform::AudioOutput>& SoundManager::Output() {
    if (!output_) {
        output_ = std::make_shared<platform::NullAudioOutput>();
    }
    return output_;
}

void SoundManager::Initialize() {
    index = 0;
    AddPool(_initCount);
    GetVolume();
    // Effects asked for by name anywhere in the game come here.
    SoundService::SetPlayer([](const std::string& name, float volume, float pitch) {
        // The manager is looked up at each request and no pointer is captured, so a request made
        // while there is no manager plays nothing.
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->PlayerSound(name, volume, pitch);
        }
    });
}

void SoundManager::AddPool(int count) {
    for (int i = 0; i < count; ++i) {
        platform::Object* holder =
            GetObject().CreateChild("audio" + std::to_string(_soundSource.size()));
        auto* source = holder->AddComponent<AudioSource>(Output());
        // Idle players sit on inactive objects; RequireFromPool switches the object on and Release
        // switches it off again.
        holder->SetActive(false);
        platform::WeakRef<AudioSource> ref(source);
        _soundSource.push(ref);
        pool_.push_back(ref);
    }
}

platform::PreferencesStore* SoundManager::Store() const {
    PlayerData* data = PlayerData::Instance();
    return data != nullptr ? &data->Store() : nullptr;
}

void SoundManager::GetVolume() {
    platform::PreferencesStore* store = Store();
    // Without a store both switches keep their present values. With a store, a key that was never
    // written counts as 1, so a first run starts with sound.
    if (store == nullptr) {
        return;
    }
    _musicVolume = store->HasKey(PrefKeys::kLocalKeyMusic)
                       ? store->GetFloat(PrefKeys::kLocalKeyMusic, 1.0F)
                       : 1.0F;
    _soundVolume = store->HasKey(PrefKeys::kLocalKeySound)
                       ? store->GetFloat(PrefKeys::kLocalKeySound, 1.0F)
                       : 1.0F;
}

double SoundManager::Now() const {
    const platform::Scene* scene = GetObject().GetScene();
    return scene != nullptr ? scene->GetClock().RealTimeSinceStartup() : 0.0;
}

std::shared_ptr<const platform::AudioClip> SoundManager::LoadClip(const std::string& name) const {
    ResourceManager* resources = ResourceManager::Instance();
    return resources != nullptr ? resources->LoadAudioClip(name) : nullptr;
}

platform::AudioPlayer* SoundManager::MainAudioSource() const {
    // The reference is weak: if the player was destroyed in the meantime, callers get null and not
    // a dangling pointer.
    const AudioSource* source = mMainAudioSource.Get();
    return source != nullptr ? source->Player() : nullptr;
}

void SoundManager::PlayerBG(const std::string& musicName) {
    // Recorded before the mute check, because PlyaerCurrentBG reads this name when the sound comes
    // back on.
    currentMusic = musicName;
    if (IsMute()) {
        return;  // the track starts when the sound is switched on
    }
    AudioItem item;
    item.name = musicName;
    item.volume = kMusicVolume;
    StartMusic(std::move(item), kMusicFadeIn);
}

void SoundManager::PlyaerCurrentBG() {
    AudioItem item;
    item.name = currentMusic;
    item.volume = _musicVolume;
    StartMusic(std::move(item), kResumeFadeIn);
}

void SoundManager::StartMusic(AudioItem item, float fadeTime) {
    // The same track never plays twice at once.
    if (std::find(_bgMusics.begin(), _bgMusics.end(), item.name) != _bgMusics.end()) {
        return;
    }
    // The names in this list, not the lent-out states, decide whether a track counts as playing.
    // StopMusic removes the name at once, so the same track can start on a second player while the
    // first still fades out.
    _bgMusics.push_back(item.name);
    item.clip = LoadClip(item.name);
    if (!item.clip) {
        return;
    }
    platform::AudioPlayer* player = RequireFromPool(item, true, fadeTime);
    if (player == nullptr) {
        return;
    }
    // The track starts silent and the per-frame update fades it in. (Started
    // at the switch's full volume it would sound its first frame up to
    // three times as loud as the 0.35 it plays at.)
    player->SetClip(item.clip);
    player->SetVolume(0.0F);
    player->Play();
}

void SoundManager::PlayerSound(const std::string& soundName, float volume, float pitch) {
    // The music switch gates the effects too.
    if (IsMute()) {
        return;
    }
    AudioItem item;
    item.name = soundName;
    item.volume = volume;
    item.pitch = pitch;
    item.clip = LoadClip(soundName);
    if (!item.clip) {
        return;
    }
    platform::AudioPlayer* player = DoPlayOnce(item);
    if (player == nullptr) {
        return;
    }
    // The player of the effect just started: the last lent-out state.
    if (!_audioState.empty()) {
        mMainAudioSource = _audioState.back().audio;
    }
}

platform::AudioPlayer* SoundManager::DoPlayOnce(const AudioItem& item) {
    // Repeats are counted per clip object, so two names that load the same clip share one
    // interval.
    auto key = std::find_if(_audioKey.begin(), _audioKey.end(),
                            [&](const AudioKey& k) { return k.key == item.clip; });
    if (key == _audioKey.end()) {
        // With -1000 as the last time, a clip first asked for at 0.5 s has a gap of 1000.5 s and
        // is not taken for a repeat.
        _audioKey.push_back({item.clip, -1000.0F});
        // The push may have moved the vector's storage, so the iterator is taken anew.
        key = _audioKey.end() - 1;
    }
    const auto now = static_cast<float>(Now());
    if (!(now - key->lastTime > item.minInterval)) {
        return nullptr;  // a repeat within the interval is dropped
    }
    // Only accepted plays move the time. Dropped requests do not, so a steady stream of them
    // cannot hold the clip back for good.
    key->lastTime = now;
    platform::AudioPlayer* player = RequireFromPool(item, false, 0.0F);
    if (player == nullptr) {
        return nullptr;
    }
    player->SetVolume(item.volume);
    player->SetPitch(item.pitch);
    player->PlayOnce(item.clip);
    if (player->Pitch() == 0.0F) {
        platform::Log::Warning("Pitch is zero:" + item.clip->name);
    }
    return player;
}

platform::AudioPlayer* SoundManager::RequireFromPool(const AudioItem& item, bool isLoop,
                                                     float fadeTime) {
    AudioSource* source = nullptr;
    // Loops until a live player turns up: a dead reference is popped and the next one tried, and
    // an empty stack is refilled first.
    while (source == nullptr) {
        while (_soundSource.empty()) {
            AddPool(kPoolStep);
        }
        source = _soundSource.top().Get();
        _soundSource.pop();  // a player destroyed from outside is dropped
    }
    source->GetObject().SetActive(true);
    platform::AudioPlayer* player = source->Player();
    player->SetLoop(isLoop);
    AudioState state;
    state.audio = platform::WeakRef<AudioSource>(source);
    // stateTime marks the start of the current phase. StartFadeOut sets it again, and Update
    // measures all its times from it.
    state.stateTime = static_cast<float>(Now());
    state.length = item.clip ? static_cast<float>(item.clip->lengthSeconds) : 0.0F;
    // Only looped players, which means music, fade in; an effect gets its volume directly in
    // DoPlayOnce.
    state.isFadingIn = isLoop;
    state.isFadingOut = false;
    state.fadeTime = fadeTime;
    state.fadeOutStartVolume = 0.0F;
    state.item = item;
    _audioState.push_back(std::move(state));
    return player;
}

void SoundManager::SetMusicMute(bool mute) {
    if (mute) {
        StopAllMusic();
        _musicVolume = 0.0F;
    } else {
        // Set before the track starts, because PlyaerCurrentBG takes this value as the track's
        // volume. If the track is already playing, StartMusic finds its name and leaves it alone.
        _musicVolume = 1.0F;
        PlyaerCurrentBG();
    }
    if (platform::PreferencesStore* store = Store()) {
        store->SetFloat(PrefKeys::kLocalKeyMusic, _musicVolume);
    }
}

void SoundManager::SetSoundMute(bool mute) {
    _soundVolume = mute ? 0.0F : 1.0F;
    if (platform::PreferencesStore* store = Store()) {
        store->SetFloat(PrefKeys::kLocalKeySound, _soundVolume);
    }
}

void SoundManager::StartFadeOut(AudioState& state, float fadeTime) {
    const AudioSource* source = state.audio.Get();
    // Update tests isFadingIn first, so it must be cleared or the fade-out would not run.
    state.isFadingIn = false;
    state.isFadingOut = true;
    state.stateTime = static_cast<float>(Now());
    state.fadeTime = fadeTime;
    // The fade begins at the volume reached so far: a track stopped halfway through its fade-in,
    // at 0.175 of 0.35, goes down from 0.175 without a jump.
    state.fadeOutStartVolume =
        source != nullptr && source->Player() != nullptr ? source->Player()->Volume() : 0.0F;
}

void SoundManager::StopAllMusic() {
    // Effects are marked as well, but Update reads the fade flags only for looped players, so a
    // running effect plays on to its end.
    for (AudioState& state : _audioState) {
        StartFadeOut(state, kFadeOut);
    }
    _bgMusics.clear();
}

void SoundManager::StopMusic(const std::string& musicName) {
    const auto name = std::find(_bgMusics.begin(), _bgMusics.end(), musicName);
    if (name == _bgMusics.end()) {
        return;
    }
    const auto state = std::find_if(_audioState.begin(), _audioState.end(),
                                    [&](const AudioState& s) { return s.item.name == musicName; });
    // A track whose clip could not be loaded has a name but no state. The name is still removed
    // below, so the track can be asked for again.
    if (state != _audioState.end()) {
        StartFadeOut(*state, kFadeOut);
    }
    _bgMusics.erase(name);
}

// Ends the loan at index `at`. The erase shifts later entries down and invalidates references into
// _audioState, so a caller must not touch its state afterwards nor advance its index.
void SoundManager::Release(std::size_t at, bool fadedOut) {
    if (AudioSource* source = _audioState[at].audio.Get()) {
        if (platform::AudioPlayer* player = source->Player()) {
            if (fadedOut) {
                player->SetVolume(0.0F);
            }
            player->Stop();
            // An idle player holds no clip, so it does not keep the sound data in memory.
            player->SetClip(nullptr);
        }
        source->GetObject().SetActive(false);
        _soundSource.push(_audioState[at].audio);
    }
    _audioState.erase(_audioState.begin() + static_cast<std::ptrdiff_t>(at));
}

void SoundManager::Update() {
    const auto now = static_cast<float>(Now());
    std::size_t i = 0;
    while (i < _audioState.size()) {
        AudioState& state = _audioState[i];
        const AudioSource* source = state.audio.Get();
        platform::AudioPlayer* player = source != nullptr ? source->Player() : nullptr;
        // The player was destroyed from outside; there is nothing to give back, so only the record
        // goes.
        if (player == nullptr) {
            _audioState.erase(_audioState.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const float e = now - state.stateTime;
        if (player->Loop()) {
            if (state.isFadingIn) {
                // Testing for the end first keeps the ratio below 1 and avoids a division by a
                // fade time of 0. With a 0.01 s fade to 0.35, 0.004 s gives 0.4 * 0.35 = 0.14.
                if (e >= state.fadeTime) {
                    player->SetVolume(state.item.volume);
                    state.isFadingIn = false;
                } else {
                    player->SetVolume(e / state.fadeTime * state.item.volume);
                }
            } else if (state.isFadingOut) {
                if (e >= state.fadeTime) {
                    Release(i, true);
                    continue;  // the entry that moved up is looked at next
                }
                // From 0.35 over 0.1 s, the volume after 0.025 s is 0.35 * 0.75 = 0.2625.
                player->SetVolume(state.fadeOutStartVolume * (1.0F - e / state.fadeTime));
            }
        } else if (e > state.length + kOneShotGrace) {
            Release(i, false);
            continue;
        }
        ++i;
    }
}

}  // namespace qipan
