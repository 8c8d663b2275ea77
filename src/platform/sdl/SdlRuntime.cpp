#include "platform/sdl/SdlRuntime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>

namespace qipan::platform {
namespace {

// Without sound hardware (/dev/snd), ALSA only prints errors of its own on
// the way to failing; a sound server may still be there. A driver the user
// chose through SDL_AUDIODRIVER is left alone.
void ChooseAudioDrivers() {
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    if (chosen != nullptr && *chosen != '\0') {
        return;
    }
    std::error_code ec;
    if (!std::filesystem::exists("/dev/snd", ec)) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio");
    }
}

}  // namespace

std::unique_ptr<SdlRuntime> SdlRuntime::Start(SdlFeatures features, std::string& error) {
    Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER;
    if (features.video) {
        flags |= SDL_INIT_VIDEO;
    }
    // SDL would turn SIGINT and SIGTERM into a quit event that a program
    // without a window never reads, so that the signals did nothing; the
    // program watches them itself (StopSignals) and other programs keep
    // their default action.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(flags) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (TTF_Init() != 0) {
        error = TTF_GetError();
        SDL_Quit();
        return nullptr;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error = IMG_GetError();
        TTF_Quit();
        SDL_Quit();
        return nullptr;
    }
    auto runtime = std::make_unique<SdlRuntime>(Key{}, features);
    if (features.audio) {
        // A missing sound device is not fatal: the game runs silent.
        ChooseAudioDrivers();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            runtime->audioError_ = SDL_GetError();
        } else if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            runtime->audioError_ = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            runtime->audioOpen_ = true;
        }
    }
    return runtime;
}

SdlRuntime::~SdlRuntime() {
    if (audioOpen_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
    }
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

}  // namespace qipan::platform
