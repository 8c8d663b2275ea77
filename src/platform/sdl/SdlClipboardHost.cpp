/*
 * Copies text between SDL's clipboard and std::string; a missing or unreadable text comes back as
 * an empty string.
 */
#include "platform/sdl/SdlClipboardHost.h"

#include <SDL.h>

#include "platform/log/Logger.h"

namespace qipan::platform {

std::string SdlClipboardHost::GetText() {
    if (SDL_HasClipboardText() != SDL_TRUE) {
        return {};
    }
    char* text = SDL_GetClipboardText();
    if (text == nullptr) {
        return {};
    }
    std::string copy(text);
    // SDL allocated the text, so SDL_free must release it, after the copy is made.
    SDL_free(text);
    return copy;
}

bool SdlClipboardHost::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("Clipboard: the text was not taken: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace qipan::platform
