// SoundManager: the background music and the sound effects. A component
// singleton on the application root that keeps a pool of players (child
// objects "audio0", "audio1", ...), starts music as a looped track with a
// short fade-in, plays effects once with a shortest repeat interval per clip,
// fades and returns players to the pool in its per-frame update, and keeps
// the sound switch in the preferences store ("LOCAL_KEY_MUSIC": 0 = every
// sound off, 1 = on).
//
// Time is the clock's real time since start, which runs on while the game is
// paused. Sounds go to the output set with SetOutput (the SDL mixer in a
// window); without one they go to a null output of its own, so that the same
// calls run headless. Clips are loaded by name as "Sound/<name>" through the
// resource manager. Main thread only.
#pragma once

#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "app/frame/MonoSingleton.h"
#include "media/AudioItem.h"
#include "media/AudioState.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/WeakRef.h"

namespace qipan {

namespace platform {
class AudioPlayer;
class PreferencesStore;
}  // namespace platform

class AudioSource;

class SoundManager : public MonoSingleton<SoundManager> {
public:
    struct AudioKey {
        std::shared_ptr<const platform::AudioClip> key;
        float lastTime = 0.0F;
    };

    SoundManager() = default;
    // A copy would share the pool's players.
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Where the players play; set before Initialize (later players keep the
    // output they were made with).
    void SetOutput(std::shared_ptr<platform::AudioOutput> output);
    const std::shared_ptr<platform::AudioOutput>& Output();

    // Start-up: index 0, the first players, the stored switches.
    void Initialize();
    void AddPool(int count);
    void GetVolume();

    void PlayerBG(const std::string& musicName);
    void PlayerSound(const std::string& soundName, float volume, float pitch);
    platform::AudioPlayer* DoPlayOnce(const AudioItem& item);

    void SetMusicMute(bool mute);
    bool IsMute() const { return _musicVolume <= 0.0F; }
    void SetSoundMute(bool mute);
    void StopAllMusic();
    void PlyaerCurrentBG();
    void StopMusic(const std::string& musicName);

    // --- read by tests and the settings ---
    float MusicVolume() const { return _musicVolume; }
    float SoundVolume() const { return _soundVolume; }
    int InitCount() const { return _initCount; }
    int Index() const { return index; }
    std::size_t IdleCount() const { return _soundSource.size(); }
    std::size_t PoolSize() const { return pool_.size(); }
    const std::vector<AudioState>& States() const { return _audioState; }
    const std::vector<std::string>& BgMusics() const { return _bgMusics; }
    const std::string& CurrentMusic() const { return currentMusic; }
    platform::AudioPlayer* MainAudioSource() const;

    // Real seconds since start on the scene's clock (0 outside a scene).
    double Now() const;

protected:
    void Update() override;

private:
    platform::AudioPlayer* RequireFromPool(const AudioItem& item, bool isLoop, float fadeTime);
    // Starts the music `item` on a looped player that fades in over `fadeTime`.
    void StartMusic(AudioItem item, float fadeTime);
    void StartFadeOut(AudioState& state, float fadeTime);
    void Release(std::size_t at, bool fadedOut);
    std::shared_ptr<const platform::AudioClip> LoadClip(const std::string& name) const;
    platform::PreferencesStore* Store() const;

    float _soundVolume = 1.0F;
    float _musicVolume = 1.0F;
    int _initCount = 3;
    int index = 0;
    platform::WeakRef<AudioSource> mMainAudioSource;
    std::stack<platform::WeakRef<AudioSource>> _soundSource;
    std::vector<AudioKey> _audioKey;
    std::vector<AudioState> _audioState;
    std::vector<std::string> _bgMusics;
    std::string currentMusic;

    std::shared_ptr<platform::AudioOutput> output_;
    // Every player made, idle or lent out (players are never destroyed).
    std::vector<platform::WeakRef<AudioSource>> pool_;
};

}  // namespace qipan
