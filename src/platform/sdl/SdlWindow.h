// The portrait game window with its renderer: the design size scaled to fit
// the display's usable area, resizable; the canvas is letterboxed into it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/WindowPlacement.h"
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

    // Sets the window's icon from a PNG file; false (with the reason in
    // `error`) when it cannot be read.
    bool SetIcon(const std::filesystem::path& png, std::string& error);

    // Where the window stands now: its place and size out of full screen
    // (the size it returns to), and whether it is full screen.
    WindowPlacement Placement() const;
    // Moves and sizes the window to `placement`, fitted onto the displays
    // there are now, and enters full screen when it says so.
    void Restore(const WindowPlacement& placement);
    // Between full screen (the desktop's resolution) and the window.
    void ToggleFullScreen();
    bool FullScreen() const;

private:
    // The usable bounds of every display.
    static std::vector<PixelRect> DisplayBounds();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    // The windowed place, kept while full screen.
    PixelRect windowed_;
};

}  // namespace qipan::platform
