/*
 * Passes text input requests on to SDL, starting from the stopped state so that no typing arrives
 * unasked.
 */
#include "platform/sdl/SdlTextInputHost.h"

#include <SDL.h>

namespace qipan::platform {

SdlTextInputHost::SdlTextInputHost() {
    SDL_StopTextInput();
}

void SdlTextInputHost::StartTextInput() {
    SDL_StartTextInput();
}

void SdlTextInputHost::StopTextInput() {
    SDL_StopTextInput();
}

}  // namespace qipan::platform
