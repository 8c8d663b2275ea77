// The portrait game window with its renderer: the design size scaled to fit
// the display's usable area, resizable; the canvas is letterboxed into it.
#pragma once

#include <memory>
#include <string>

#include "platform/sdl/WindowPointerMap.h"

struct SDL_Window;
struct SDL_Renderer;

namespace qipan::platform {

class SdlWindow {
public:
    // None on failure, with the reason in `error`. SDL video must be up.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, std::string& error);

    struct Key {
        explicit Key() = default;
    };
    SdlWindow(Key, SDL_Window* window, SDL_Renderer* renderer);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    unsigned Id() const;

    // The pointer mapping for the window's current size.
    WindowPointerMap PointerMap() const;

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
};

}  // namespace qipan::platform
